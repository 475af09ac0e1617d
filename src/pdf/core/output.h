#pragma once
// The output file of a PDF document: one buffered stream. Bytes are collected in memory and handed
// to the platform in large writes, and every byte is counted as it is given, so that the writer
// knows the offset of the next byte (the cross-reference table records one per object) without
// ever asking the file.
//
// The first failure sticks: once a write has failed, later bytes are counted but dropped, and the
// failure stays readable in error() until the file is closed. A file with a hole in the middle is
// of no use to anyone, so there is no point in going on writing after the hole.
//
// A document of more than one buffer goes to the file through a thread of this file, the spooler:
// each full buffer is handed to it and the writer goes on filling the next, so that building the
// pages and the host's copy of the bytes into its cache run side by side (a long print spends
// about as much time in the one as in the other). The spooler writes the buffers in order, one at
// a time, and every few megabytes asks the host to start putting them on the disk, so that the
// flush that makes the document durable finds most of it on its way there. A piece of a buffer's
// size or more (a font program, an image) still goes out as it is, without a copy, from the
// writer's thread, once the spooler has written every buffer before it. A failed write is seen
// when a later buffer is handed over, or at the latest when the file is closed; the spooler drops
// every buffer after it.
//
// A protected document hands its streams over as pieces to be encrypted. RC4 keeps the length, so
// the offsets are known at once; the encryption itself, serial within a stream, is the slow part of
// writing such a document, and streams are independent of each other. From the first such piece
// on, the output is therefore collected in blocks that workers of this file encrypt side by side
// while the writer goes on; the blocks reach the file in their order, from the writer's thread, so
// a failed write is seen as it is with the buffer (only some blocks later).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace pdf {

class OutputFile {
public:
    OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // A file still open is abandoned (abandon).
    ~OutputFile();

    // Creates the file, or empties an existing one, for sequential output from offset 0.
    platform::FileError open(const platform::FileSystem& files, std::string_view winPath);
    bool isOpen() const { return file_ != nullptr; }

    void write(std::string_view bytes) {
        // Most pieces are a line or a page's content that fits in the buffer being filled: they are
        // appended here, and only the others look at the state of the file.
        if (bytes.size() <= room_) {
            offset_ += static_cast<std::int64_t>(bytes.size());
            buffer_.append(bytes);
            room_ -= bytes.size();
            return;
        }
        writeSlow(bytes);
    }
    // bytes, then more, encrypted with RC4 under key as one keystream (key: 1 to 16 bytes).
    void writeEncrypted(std::string_view key, std::string_view bytes, std::string_view more = {});
    // Flushes and closes; returns the sticky failure, else the failure of the last flush or of the
    // close itself. Closing a closed file does nothing and returns no error.
    platform::FileError close();
    // Closes the file without writing what is still buffered, for a document that is abandoned: its
    // owner removes the file (a work file that never takes its name), so nothing of it is kept and
    // no failure of the close could change what the user gets. Closing a closed file does nothing.
    void abandon();

    // The first failure since open(); empty while all is well.
    const platform::FileError& error() const { return error_; }
    // Offset of the next byte: the number of bytes written since open().
    std::int64_t offset() const { return offset_; }
    // The bytes the file actually holds from this output: after a failure fewer than offset();
    // once closed, what the file kept. While the spooler writes, what it has written so far.
    std::int64_t written() const;

private:
    struct Block;
    class Workers;
    class Spooler;

    // write() for a piece the buffer cannot take as it stands, then settleRoom().
    void writeSlow(std::string_view bytes);
    void store(std::string_view bytes);
    // room_ after the last change of the file's state: what the buffer takes before it is full, 0
    // without a file, after a failure or while the output runs through blocks.
    void settleRoom();

    // A full buffer goes to the spooler (started with the first), or to the file when no thread
    // can be had.
    void handOver();
    // Everything given so far goes to the file: the buffer, and every buffer the spooler holds;
    // the spooler stops. From here on the writer's thread may use the file.
    void flush();
    // The block being filled goes to the workers (when it has pieces to encrypt) and to the queue.
    void seal();
    // The blocks at the head of the queue that are ready go to the file; all of them when `all`,
    // else at least as many as keep the queue within its length.
    void writeBlocks(bool all);
    // The next block to fill: a spare one, else a new one.
    void takeBlock();

    // Large enough that a page of text or a font program goes out in one or two writes.
    static constexpr std::size_t bufferSize = 64 * 1024;
    // A block holds a few dozen page contents: enough to make handing it over cheap, small enough
    // that the queue of blocks stays a few megabytes.
    static constexpr std::size_t blockSize = 256 * 1024;
    // Blocks queued before the writer waits for the first: a few for each worker, so that they
    // stay busy while the writer fills the next.
    static constexpr std::size_t queueLength = 8;

    std::unique_ptr<platform::TextOutput> file_;
    std::string buffer_;
    // The bytes buffer_ takes before write() must look at the file's state; every member function
    // but write() sets it to 0, so that the write after it settles it again.
    std::size_t room_ = 0;
    // From the first full buffer until the file is closed, or the output turns to blocks.
    std::unique_ptr<Spooler> spooler_;
    // From the first encrypted piece until close.
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<Block> filling_;
    std::deque<std::unique_ptr<Block>> queue_;  // in file order
    std::vector<std::unique_ptr<Block>> spare_;
    std::int64_t offset_ = 0;
    std::int64_t written_ = 0;  // of the file last closed
    platform::FileError error_;
};

}  // namespace pdf
