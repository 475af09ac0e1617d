#include "pdf/core/output.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "pdf/core/rc4.h"

namespace pdf {

// A run of the output, with the ranges of it that go out encrypted, each under its own key.
struct OutputFile::Block {
    struct Range {
        std::size_t from = 0, size = 0;
        std::array<char, 16> key{};
        std::size_t keySize = 0;
    };
    std::string bytes;
    std::vector<Range> ranges;
    bool encrypted = false;  // under the workers' lock once the block is handed over

    void encrypt(Rc4& rc4) {
        for (const Range& r : ranges)
            rc4.apply(std::string_view(r.key.data(), r.keySize), bytes.data() + r.from, r.size);
    }
};

// The threads that encrypt the blocks, each with an RC4 of its own, taking blocks in the order
// they are handed over.
class OutputFile::Workers {
public:
    explicit Workers(unsigned count) {
        // A thread the system refuses leaves fewer workers; with none the writer encrypts.
        try {
            for (unsigned k = 0; k < count; ++k) threads_.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
        }
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            todo_.clear();
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void give(Block& block) {
        if (threads_.empty()) {
            block.encrypt(own_);
            block.encrypted = true;
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            todo_.push_back(&block);
        }
        wake_.notify_one();
    }
    bool ready(const Block& block) {
        std::lock_guard<std::mutex> lock(mutex_);
        return block.encrypted;
    }
    void waitFor(const Block& block) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&block] { return block.encrypted; });
    }

private:
    void run() {
        Rc4 rc4;
        for (;;) {
            Block* block = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !todo_.empty(); });
                if (stopping_) return;
                block = todo_.front();
                todo_.pop_front();
            }
            block->encrypt(rc4);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                block->encrypted = true;
            }
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Block*> todo_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    Rc4 own_;
};

// The thread that writes the buffers handed to it, in order, each whole; after a failed write it
// drops the buffers that follow.
class OutputFile::Spooler {
public:
    // Starts the thread; std::system_error when the system gives none.
    explicit Spooler(platform::TextOutput& file)
        : file_(file), written_(file.written()), thread_([this] { run(); }) {}
    // Writes what it holds, then stops.
    ~Spooler() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;

    // Takes the bytes, leaving an empty buffer of the spooler's in their place, once fewer than
    // queueLength buffers wait. The first failure of a write so far, if any: the bytes are then
    // dropped.
    platform::FileError give(std::string& bytes) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return queue_.size() < queueLength || failure_; });
        if (failure_) {
            bytes.clear();
            return failure_;
        }
        queue_.push_back(std::move(bytes));
        bytes.clear();
        if (!spare_.empty()) {
            bytes.swap(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        wake_.notify_one();
        return {};
    }
    // Waits until every buffer given has been written or dropped: the first failure, if any.
    platform::FileError drain() {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
        return failure_;
    }
    // The bytes the file has taken so far.
    std::int64_t written() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return written_;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::string bytes = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            const bool failed = static_cast<bool>(failure_);
            lock.unlock();
            platform::FileError e;
            if (!failed) {
                e = file_.write(bytes);
                // The host's write-back of what is written starts every few megabytes, here
                // rather than all of it in the flush that closes the document.
                sinceWriteBack_ += bytes.size();
                if (!e && sinceWriteBack_ >= writeBackStep) {
                    file_.startWriteBack();
                    sinceWriteBack_ = 0;
                }
            }
            bytes.clear();
            lock.lock();
            if (e) failure_ = std::move(e);
            written_ = file_.written();
            spare_.push_back(std::move(bytes));
            busy_ = false;
            done_.notify_all();
        }
    }

    static constexpr std::size_t writeBackStep = 8 * 1024 * 1024;

    platform::TextOutput& file_;
    std::size_t sinceWriteBack_ = 0;  // the spooler's own
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::string> queue_;   // in file order
    std::vector<std::string> spare_;  // written buffers, their room kept for the next
    bool busy_ = false;               // a buffer is being written
    bool stopping_ = false;
    platform::FileError failure_;  // the first failed write
    std::int64_t written_;         // by the file, after the last write
    std::thread thread_;           // last: it starts once the members above are made
};

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() {
    abandon();
}

void OutputFile::abandon() {
    room_ = 0;
    if (!file_) return;
    // The writer thread goes first: it writes into the file, which goes last.
    spooler_.reset();
    workers_.reset();
    filling_.reset();
    spare_.clear();
    buffer_.clear();
    written_ = file_->written();
    file_.reset();  // closes the file
}

platform::FileError OutputFile::open(const platform::FileSystem& files, std::string_view winPath) {
    abandon();  // a file still open is its owner's to have closed
    room_ = 0;
    buffer_.clear();
    offset_ = 0;
    written_ = 0;
    error_ = {};
    platform::FileError e = files.openOutput(winPath, file_);
    if (e) file_.reset();
    return e;
}

void OutputFile::writeSlow(std::string_view bytes) {
    store(bytes);
    settleRoom();
}

void OutputFile::settleRoom() {
    const std::size_t limit = spooler_ ? blockSize : bufferSize;
    const bool buffered =
        file_ && !error_ && !workers_ && buffer_.capacity() >= limit && buffer_.size() <= limit;
    room_ = buffered ? limit - buffer_.size() : 0;
}

void OutputFile::store(std::string_view bytes) {
    if (!file_) return;
    offset_ += static_cast<std::int64_t>(bytes.size());
    if (error_) return;
    if (workers_) {
        filling_->bytes.append(bytes);
        if (filling_->bytes.size() >= blockSize) seal();
        return;
    }
    // Handing a buffer over costs a little: the spooler's buffers are a block long.
    const std::size_t room = spooler_ ? blockSize : bufferSize;
    if (buffer_.size() + bytes.size() <= room) {
        if (buffer_.capacity() < room) buffer_.reserve(room);
        buffer_.append(bytes);
        return;
    }
    if (bytes.size() >= bufferSize) {
        // A large piece (a font program, an image) goes out as it is, without a copy, after
        // everything before it.
        flush();
        if (error_) return;
        if (platform::FileError e = file_->write(bytes)) error_ = e;
        return;
    }
    handOver();
    if (error_) return;
    if (buffer_.capacity() < blockSize) buffer_.reserve(blockSize);
    buffer_.append(bytes);
}

void OutputFile::handOver() {
    room_ = 0;
    if (!spooler_) {
        // A thread the system refuses leaves the writes to this one.
        try {
            spooler_ = std::make_unique<Spooler>(*file_);
        } catch (const std::system_error&) {
            flush();
            return;
        }
    }
    if (platform::FileError e = spooler_->give(buffer_)) error_ = e;
}

void OutputFile::writeEncrypted(std::string_view key, std::string_view bytes, std::string_view more) {
    room_ = 0;
    if (!file_) return;
    const std::size_t size = bytes.size() + more.size();
    offset_ += static_cast<std::int64_t>(size);
    if (error_ || size == 0) return;
    if (!workers_) {
        // What the buffer holds goes first; from here on the output runs through blocks.
        flush();
        if (error_) return;
        const unsigned cores = std::thread::hardware_concurrency();
        workers_ = std::make_unique<Workers>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u));
        takeBlock();
    }
    Block::Range r;
    r.from = filling_->bytes.size();
    r.size = size;
    r.keySize = std::min(key.size(), r.key.size());
    std::copy_n(key.begin(), r.keySize, r.key.begin());
    filling_->ranges.push_back(r);
    filling_->bytes.append(bytes);
    filling_->bytes.append(more);
    if (filling_->bytes.size() >= blockSize) seal();
}

void OutputFile::seal() {
    if (filling_->bytes.empty()) return;
    Block& block = *filling_;
    queue_.push_back(std::move(filling_));
    if (block.ranges.empty())
        block.encrypted = true;  // not yet shared: nothing to encrypt
    else
        workers_->give(block);
    takeBlock();
    writeBlocks(false);
}

void OutputFile::takeBlock() {
    if (spare_.empty()) {
        filling_ = std::make_unique<Block>();
        filling_->bytes.reserve(blockSize + bufferSize);
    } else {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
}

void OutputFile::writeBlocks(bool all) {
    while (!queue_.empty()) {
        Block& front = *queue_.front();
        if (!workers_->ready(front)) {
            if (!all && queue_.size() <= queueLength) return;
            workers_->waitFor(front);
        }
        if (!error_) {
            if (platform::FileError e = file_->write(front.bytes)) error_ = e;
        }
        front.bytes.clear();
        front.ranges.clear();
        front.encrypted = false;
        spare_.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

void OutputFile::flush() {
    room_ = 0;
    if (!file_) return;
    if (spooler_) {
        if (!buffer_.empty() && !error_) handOver();
        if (platform::FileError e = spooler_->drain(); e && !error_) error_ = e;
        spooler_.reset();
    }
    if (buffer_.empty()) return;
    if (!error_) {
        if (platform::FileError e = file_->write(buffer_)) error_ = e;
    }
    buffer_.clear();
}

std::int64_t OutputFile::written() const {
    if (!file_) return written_;
    return spooler_ ? spooler_->written() : file_->written();
}

platform::FileError OutputFile::close() {
    room_ = 0;
    if (!file_) return {};
    if (workers_) {
        seal();
        writeBlocks(true);
        workers_.reset();
        filling_.reset();
        spare_.clear();
    }
    flush();
    platform::FileError e = file_->close();
    written_ = file_->written();
    file_.reset();
    buffer_.clear();
    if (error_) return error_;
    return e;
}

}  // namespace pdf
