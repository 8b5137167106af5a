/*
 * Gathers time stamps in memory and writes each group as one line, so that output does not disturb
 * the times being measured. Keystroke stamps count from the key's arrival, start stamps from the
 * kernel's record of the process start. Both groups live in one instance, whose destruction writes
 * the last keystroke.
 */
#include "trace/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tsk {

namespace {

double microseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::micro>(span).count();
}

} // namespace

// Built at the first stamp, so a run without tracing creates no instance.
Trace& Trace::instance() {
    static Trace trace;
    return trace;
}

Trace::~Trace() {
    writeKeystroke();
}

// Items must match whole and are not trimmed: "keys,start" names both, but "keys, start" yields "
// start", which does not match. The flags are set during static initialization, so later changes
// to the environment have no effect.
bool Trace::named(const char* what) {
    const char* value = std::getenv("TSUMIKAGE_TRACE");
    if (!value)
        return false;
    std::stringstream list(value);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == what)
            return true;
    return false;
}

// Stages are compared by content but stored as pointers, so callers must pass strings that outlive
// the trace, such as literals.
void Trace::noteKey(const char* stage) {
    bool opens = std::strcmp(stage, "key received") == 0;
    if (opens) {
        writeKeystroke();
        keystroke_.clear();
    } else if (keystroke_.empty()) {
        // A stage without an open keystroke is dropped, for instance a flush before the first key.
        return;
    }
    keystroke_.push_back({stage, Clock::now()});
}

void Trace::writeKeystroke() {
    if (keystroke_.empty())
        return;
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(0);
    line << "keys (us):";
    // Times are relative to the first stamp, which therefore shows 0.
    for (const Stamp& stamp : keystroke_)
        line << ' ' << stamp.stage << ' ' << microseconds(stamp.time - keystroke_.front().time)
             << ';';
    write(line.str());
    keystroke_.clear();
}

void Trace::noteStart(const char* stage) {
    if (startWritten_)
        return;
    // The window's buffer counts once the text has been painted into it.
    bool flush = std::strcmp(stage, "first flush") == 0;
    // A flush counts only when "first paint" is the latest stamp; others leave no trace.
    if (flush &&
        (startStamps_.empty() || std::strcmp(startStamps_.back().stage, "first paint") != 0))
        return;
    // Measured right beside the first stamp, since it stands for that stamp's distance from the
    // process start.
    if (startStamps_.empty())
        processStartOffset_ = secondsSinceProcessStart();
    startStamps_.push_back({stage, Clock::now()});
    if (!flush)
        return;
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(1);
    line << "start (ms since process start):";
    for (const Stamp& stamp : startStamps_) {
        // With an offset of 0.12 s and a stamp 30000 us after the first, this gives 120 + 30 =
        // 150.0 ms.
        double since = processStartOffset_ * 1000 +
                       microseconds(stamp.time - startStamps_.front().time) / 1000;
        line << ' ' << stamp.stage << ' ' << since << ';';
    }
    write(line.str());
    startWritten_ = true;
}

void Trace::write(const std::string& line) const {
    const char* file = std::getenv("TSUMIKAGE_TRACE_FILE");
    // An empty variable counts as unset. The file is opened anew in append mode, so earlier lines
    // are kept.
    if (file && *file) {
        std::ofstream(file, std::ios::app) << line << '\n';
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

// The kernel keeps the process's start in clock ticks since boot, so this is
// as fine as a tick (usually 10 ms).
double Trace::secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may itself hold spaces or a ')', so the last one is sought; adding 2
    // skips it and the blank.
    std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    // Field 22 of the whole line; the name ends at field 2.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // A start at 250000 ticks with 100 ticks a second is 2500 s after boot; if the clock shows
    // 2500.12, the process is 0.12 s old.
    double started = std::strtod(field.c_str(), nullptr) / double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
}

} // namespace tsk
