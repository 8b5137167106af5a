#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tsk {

// Timings that show where a keystroke's time and the start's time go. Off
// unless TSUMIKAGE_TRACE names "keys", "start" or both ("keys,start"); the
// lines go to the file TSUMIKAGE_TRACE_FILE names, or else to stderr. Off, a
// stamp costs one test of a flag.
class Trace {
public:
    static bool keysOn() { return keys_; }
    static bool startOn() { return start_; }

    // "key received" opens a keystroke; its stages are written as one line
    // when the next keystroke opens or the program ends.
    static void key(const char* stage) {
        if (keys_)
            instance().noteKey(stage);
    }
    // The start's stages, written as one line at the first flush of a window.
    static void start(const char* stage) {
        if (start_)
            instance().noteStart(stage);
    }

    ~Trace();

private:
    using Clock = std::chrono::steady_clock;
    struct Stamp {
        const char* stage;
        Clock::time_point time;
    };

    static Trace& instance();
    static bool named(const char* what);
    void noteKey(const char* stage);
    void noteStart(const char* stage);
    void writeKeystroke();
    void write(const std::string& line) const;
    static double secondsSinceProcessStart();

    static inline const bool keys_ = named("keys");
    static inline const bool start_ = named("start");

    std::vector<Stamp> keystroke_;
    std::vector<Stamp> startStamps_;
    double processStartOffset_ = 0;
    bool startWritten_ = false;
};

} // namespace tsk
