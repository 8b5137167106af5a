/*
 * Identifies a process by its id and by the start time read from /proc, then checks whether that
 * pair still runs. An unreadable or malformed stat line yields 0, which running() takes as
 * unknown.
 */
#include "document/recovery/ProcessIdentity.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tsk {

namespace {

// Field 22 of /proc/<pid>/stat; the command name before it may hold blanks,
// so fields are counted from its closing parenthesis.
std::int64_t startTimeOf(int processId) {
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    // The last parenthesis is the right one, since the command name may itself hold ')'. The first
    // field after it is number 3.
    std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22) {
            std::int64_t start = 0;
            std::from_chars(field.data(), field.data() + field.size(), start);
            return start;
        }
    }
    return 0;
}

} // namespace

ProcessIdentity ProcessIdentity::self() {
    int id = int(getpid());
    return {id, startTimeOf(id)};
}

bool ProcessIdentity::running() const {
    // kill() takes zero and negative ids as process groups, so they must not reach it.
    if (id <= 0)
        return false;
    // Signal 0 only tests for existence; EPERM means the process exists but belongs to someone
    // else.
    if (kill(id, 0) != 0 && errno != EPERM)
        return false;
    std::int64_t now = startTimeOf(id);
    // With either time unknown the id alone decides, and the process counts as running.
    return start == 0 || now == 0 || now == start;
}

} // namespace tsk
