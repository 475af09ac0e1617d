#pragma once
// Host services other than files: starting programs, opening a document with its default handler,
// the clock and a random source. Each is an interface so that tests can put a recorder in its place.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

class Programs {
public:
    virtual ~Programs() = default;
    // Starts the program at a Windows path with an argument vector, without waiting and without a
    // shell. False when the program is missing or cannot be started.
    virtual bool start(const std::string& winPath, const std::vector<std::string>& args) = 0;
    // Opens a document with the desktop's default handler, the path as its one argument.
    virtual bool openDocument(const std::string& winPath) = 0;
};

// Starts programs of the data tree through the file mapping (posix_spawn, no shell).
class HostPrograms : public Programs {
public:
    explicit HostPrograms(const FileSystem& files, std::string opener = "xdg-open");
    bool start(const std::string& winPath, const std::vector<std::string>& args) override;
    bool openDocument(const std::string& winPath) override;

private:
    const FileSystem& files_;
    std::string opener_;
};

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    int utcOffsetMinutes = 0;  // local time minus UTC
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
};

class HostClock : public Clock {
public:
    DateTime now() override;
};

class Random {
public:
    virtual ~Random() = default;
    // A value in [0, 1).
    virtual double next() = 0;
};

class HostRandom : public Random {
public:
    HostRandom();
    double next() override;

private:
    std::mt19937_64 gen_;
};

// The services every window and routine reaches the host through.
struct Services {
    FileSystem& files;
    Programs& programs;
    Clock& clock;
    Random& random;
};

}  // namespace platform
