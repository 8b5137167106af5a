/*
 * Converts one text holding a wide range of the codes to HTML and has the external program tidy
 * judge the page, once with calculation mode off and once with it on. The page goes through a
 * temporary file, and tidy's report is read back only to explain a failure. Where tidy is not on
 * the PATH the test is skipped.
 */
#include "export/HtmlConverter.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tsk {
namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    // The last entry has no colon after it, so its end becomes the string's size. For
    // "/usr/bin:/bin" the entries start at 0 and 9, and the next start, 14, is past the size of 13
    // and ends the loop.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Runs tidy on `file` with its report in `report`; returns tidy's exit code
// (0 clean, 1 warnings, 2 errors) or -1 when it could not run.
int runTidy(const std::string& file, const std::string& report) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Has to follow the open above: descriptor 2 copies whatever 1 is by then, so both streams
    // land in the report.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string args[] = {"tidy", "-errors", "-q", "-shiftjis", file};
    // The pointers refer to the strings in args, which must outlive the spawn call. The closing
    // null marks the end of the list.
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(),
                    args[3].data(), args[4].data(), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "tidy", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A tidy ended by a signal has no exit code and also gives -1.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Every code, Shift-JIS text with trail bytes that look like '\' and braces,
// and characters that mean something in HTML.
const char* const kEveryCode =
    "%% every code -- and a > sign\r\n"
    "\\title=All <codes> & \"more\"\r\n"
    "\\bgcolor=b\r\n"
    "First line with <tags>, & and \"quotes\". \x95\x5c\x8e\xa6 \x83\x5c\r\n"
    "%% a comment line\r\n"
    "\\-\r\n"
    "\\- \r\n"
    "\\h1 Plain heading\r\n"
    "\\h2rRed\r\n\\h3gGreen\r\n\\h4bBlue\r\n\\h5vViolet\r\n\\h6yYellow\r\n"
    "\\h2 \r\n"
    "\\hline and \\hspace{1cm} stay\r\n"
    "{\\rB bold red} {\\gI green italic} {\\b b} {\\v v} {\\y y} {\\bf tex} {\\ plain}\r\n"
    "{\\r outer {\\B inner} outer}\r\n"
    "name\tvalue\tunit\r\n"
    "\x95\x5c\t2\t3\r\n"
    "4\t5\t<6>\r\n"
    "after the table \\- rule\r\n"
    "\\h2 Last";

TEST(HtmlValidity, PageWithEveryCodeHasNoErrors) {
    if (!onPath("tidy"))
        GTEST_SKIP() << "tidy is not installed";
    test::TempDir dir;
    for (bool calcMode : {false, true}) {
        HtmlConversion html = HtmlConverter("doc", calcMode).convert(kEveryCode);
        // A message would mean that the converter found an unclosed brace, so the sample's braces
        // must stay balanced.
        ASSERT_FALSE(html.message.has_value());
        dir.write("page.html", html.page);
        int result = runTidy(dir.file("page.html"), dir.file("report.txt"));
        // Rules out -1, so a tidy that failed to run cannot pass as a good page. Warnings, result
        // 1, are accepted.
        EXPECT_GE(result, 0);
        EXPECT_LE(result, 1) << "calcMode " << calcMode << "\n"
                             << dir.read("report.txt") << "\n"
                             << html.page;
    }
}

} // namespace
} // namespace tsk
