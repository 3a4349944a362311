#pragma once
// Runs the game binary as a child process for the reliability tests: its arguments, extra
// environment, its output in a log file, and what ended it (its exit, a stop, a kill).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace test {

/// @brief A game process started in the background.
class GameProcess {
public:
    /// @brief Starts GAME_BINARY with `args`; `env` entries ("NAME=value") are added to the
    /// test's own environment (SDL drivers dummy); stdout and stderr go to `log_path`.
    GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                const std::string& log_path) {
        std::vector<std::string> argv_text{GAME_BINARY};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        std::vector<std::string> env_text{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        env_text.insert(env_text.end(), env.begin(), env.end());
        for (char** e = environ; *e; ++e) env_text.emplace_back(*e);  // the earlier entries win
        std::vector<char*> argv, envp;
        for (std::string& a : argv_text) argv.push_back(a.data());
        for (std::string& e : env_text) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, GAME_BINARY, &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~GameProcess() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            wait_until_done(std::chrono::seconds(30));
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }

    /// @brief Waits for the process to end or stop itself. False on a timeout.
    bool wait_until_done(std::chrono::milliseconds timeout, bool or_stopped = false) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!ended_) {
            int status = 0;
            const pid_t got = ::waitpid(pid_, &status, WNOHANG | (or_stopped ? WUNTRACED : 0));
            if (got == pid_) {
                if (WIFSTOPPED(status)) {
                    stopped_ = true;
                    return true;
                }
                ended_ = true;
                status_ = status;
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    /// @brief Sends SIGKILL (to a stopped process too) and reaps it.
    void kill_now() {
        ::kill(pid_, SIGKILL);
        wait_until_done(std::chrono::seconds(60));
    }
    void resume() {
        stopped_ = false;
        ::kill(pid_, SIGCONT);
    }

    bool stopped() const { return stopped_; }
    bool ended() const { return ended_; }
    bool killed() const { return ended_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }
    /// @brief The exit code, or -1 if a signal ended it.
    int exit_code() const { return ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

}  // namespace test
