// Faults found by attacking the game binary from outside, one row each: what was done,
// and what the game must do now. Most rows run the game itself on a store, a script
// or a settings file made for the row; the rest call the one function that decides.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devtools/input_recorder.hpp"
#include "game_process.hpp"
#include "platform/input/input_script.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/scene_files/temp_assets.hpp"
#include "platform/settings/settings.hpp"
#include "platform/store/progress_store.hpp"
#include "store_files.hpp"

namespace {

namespace fs = std::filesystem;

// The result of one play(). The code stays -1 when the game could not start, ran out of time or
// was ended by a signal; in the first two cases the output stays empty too, because play() returns
// before it reads the log.
struct Run {
    int code = -1;
    std::string output;
};

// One game run to its end (at most two minutes).
Run play(const fs::path& dir, const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    static int runs = 0;
    // GameProcess truncates its log on opening, so each run needs a name of its own: a row that
    // plays twice keeps both logs.
    const std::string log = (dir / ("game" + std::to_string(runs++) + ".log")).string();
    Run r;
    {
        test::GameProcess game(args, env, log);
        // On the early return the GameProcess destructor kills and reaps a game that is still
        // running, so a hung game does not outlive its row or keep the row's store open.
        if (!game.started() || !game.wait_until_done(std::chrono::minutes(2))) return r;
        r.code = game.exit_code();
    }
    r.output = test::read_bytes(log);
    return r;
}

// Writes an input script that holds the named button down from tick 10 to tick 11. The rows run it
// with 30 ticks, which leaves time for the purchase to go through before the game ends.
std::string buy_script(const fs::path& dir, const std::string& button) {
    const std::string path = (dir / (button + ".txt")).string();
    test::write_bytes(path, "10 button " + button + " down\n11 button " + button + " up\n");
    return path;
}

// The shop's balance as the player sees it, from a state dump of the last frame.
std::string shown_balance(const fs::path& dump) {
    // The last argument turns exceptions off: a missing, empty or cut-off dump gives a discarded
    // value, which becomes a plain failure text instead of an exception that would end the whole
    // test.
    const nlohmann::json state = nlohmann::json::parse(test::read_bytes(dump), nullptr, false);
    if (state.is_discarded()) return "no dump";
    // The value is const, and operator[] on a const json needs the key to exist. So the dump must
    // have "objects", each with a "name"; "behaviours" is read only from the balance's own object,
    // and "fields" only from its Text.
    for (const auto& o : state["objects"])
        if (o["name"] == "moneytxt")
            for (const auto& b : o["behaviours"])
                if (b["type"] == "Text") return b["fields"]["text"].get<std::string>();
    return "no balance shown";
}

// Reads a number from the file itself, not through the game. A missing key gives -1, which keeps
// it apart from a stored 0; a value of another type makes std::get throw.
int stored_int(const std::string& store, const std::string& key) {
    const auto rows = test::look_at(store, SQLITE_OPEN_READONLY).rows;
    const auto it = rows.find(key);
    return it == rows.end() ? -1 : std::get<int>(it->second);
}
// Only the presence of the row counts, not its value: an upgrade's key is absent until the upgrade
// is bought.
bool owns(const std::string& store, const std::string& key) {
    return test::look_at(store, SQLITE_OPEN_READONLY).rows.count(key) > 0;
}

void seed_store(const std::string& path, int money) {
    // The handle is local, so it is released on return and the game started next is not competing
    // with the test for the store.
    auto store = engine::open_sqlite_store(path);
    store->set_int("money", money);
    store->set_float("atk", 1.5f);
    store->set_int("damage", 25);
}

bool is_root() { return geteuid() == 0; }

// A shell command that runs `args` with `dir` mounted read-only, in a mount namespace of
// its own (root only; the mount ends with the command).
std::string on_read_only_mount(const fs::path& dir, const std::vector<std::string>& args) {
    // The path is put in single quotes inside a command that is itself in double quotes, so
    // neither the path nor the arguments may hold quotes, dollar signs or backslashes.
    const std::string d = "'" + dir.string() + "'";
    // Two mounts are needed: the first binds the folder onto itself to make it a mount point, and
    // the second turns just that mount read-only. The && chain keeps the game from running on a
    // writable folder if either fails, and exec makes the game's exit code the command's own.
    std::string inner = "mount --bind " + d + " " + d + " && mount -o remount,ro,bind " + d + " " + d + " && exec";
    for (const std::string& a : args) inner += " '" + a + "'";
    return "unshare -m sh -c \"" + inner + "\"";
}

using Check = std::function<std::string(const fs::path& dir)>;  // "" when the game does right
// One row: the text that labels it in a failure, and a check that returns an empty string on
// success or a description of what went wrong.
struct Case {
    const char* fault;
    Check check;
};

// A row that cannot run on this machine passes, and says so in the test's output.
std::string skipped(const std::string& why) {
    std::printf("known faults: a row skipped: %s\n", why.c_str());
    return "";
}

// Turns a condition into a row's result. With the default Run (code -1, no output) neither the
// output nor the exit code is added, so rows that play no game get just their own text.
std::string expect(bool ok, const std::string& what, const Run& r = {}) {
    if (ok) return "";
    // An empty description must still give some text, because an empty result counts as a pass.
    // The game's output is cut to 2000 characters to keep a failure readable.
    return (what.empty() ? "not as it should be" : what) +
           (r.output.empty() ? "" : "\n  game said: " + r.output.substr(0, 2000)) +
           (r.code == -1 && r.output.empty() ? "" : "\n  exit code " + std::to_string(r.code));
}

// The lambdas capture nothing: each row makes the stores, scripts and links it needs, mostly in
// the directory it is handed, so rows can be added, moved or removed on their own.
std::vector<Case> cases() {
    return {
        {"1: no backup was ever made; a damaged store meant a fresh start",
         [](const fs::path& dir) {
             const std::string store = (dir / "progress.db").string();
             seed_store(store, 5000);
             Run r = play(dir, {"--headless", "--autoplay", "--scene", "zone01_level1", "--ticks", "21600", "--store", store});
             if (r.code != 0) return expect(false, "the level was not won", r);
             // The coins won in the level are not known beforehand, so the balance is read back
             // here and the later expectation is worked out from it.
             const int after_exit = stored_int(store, "money");
             if (!fs::exists(store + ".bak1")) return std::string("no backup after a level exit");
             r = play(dir, {"--headless", "--scene", "shop", "--input", buy_script(dir, "buy_def"), "--ticks", "30",
                            "--store", store});
             if (!fs::exists(store + ".bak2")) return std::string("no second backup after a purchase");
             // Zeros of the same length wipe the SQLite header but keep the file's size, so this
             // is a damaged store and not the empty one that a later row covers.
             test::write_bytes(store, std::string(fs::file_size(store), '\0'));  // the store is damaged
             // A -wal left behind could hold good pages that SQLite would replay over the zeros;
             // without it, the backup is the only source of the progress.
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(store + suffix);
             const fs::path dump = dir / "after.json";
             r = play(dir, {"--headless", "--scene", "shop", "--ticks", "3", "--store", store, "--dump-state", dump});
             // The message shows where the data came from, and the values show that .bak1 is the
             // newer copy: it must hold the level exit and the purchase after it. If the exit left
             // 5200 coins, 3400 must be shown. The key _level9 belongs to zone01_level1, since
             // level_index gives 6 * 1 + 1 + 2 = 9.
             return expect(r.output.find("restored progress from " + store + ".bak1") != std::string::npos &&
                               shown_balance(dump) == std::to_string(after_exit - 1800) && owns(store, "def1_active") &&
                               stored_int(store, "_level9") == 1,
                           "the exit's and the purchase's progress did not come back from the backup", r);
         }},
        {"2: a purchase was several commits; a kill between them left it owned but unpaid",
         [](const fs::path& dir) {
             const std::string store = (dir / "progress.db").string();
             seed_store(store, 5000);
             test::GameProcess game({"--headless", "--scene", "shop", "--input", buy_script(dir, "buy_def"), "--ticks",
                                     "30", "--store", store},
                                    {"GAME_STORE_STOP=1.2"}, (dir / "stopped.log").string());
             // The second argument makes the wait return when the game stops itself at the second
             // write of its first group; without it the stopped game would only run into the
             // timeout.
             game.wait_until_done(std::chrono::minutes(1), true);
             const bool stopped = game.stopped();
             game.kill_now();
             // A game that never stopped would prove nothing, so the stop is part of the check.
             // The purchase must be wholly absent: 3200 coins without the upgrade, or the upgrade
             // with 5000 coins, would be half of it.
             return expect(stopped && !owns(store, "def1_active") && stored_int(store, "money") == 5000,
                           "a purchase killed between its writes left a part of it saved");
         }},
        {"3: two games on one store lost an update",
         [](const fs::path& dir) {
             const std::string store = (dir / "progress.db").string();
             // Enough for both purchases (1800 + 2500 = 4300), so neither can be turned down for
             // lack of coins and hide the result.
             seed_store(store, 20000);
             // The first game holds the store, stopped in the middle of a purchase.
             test::GameProcess first({"--headless", "--scene", "shop", "--input", buy_script(dir, "buy_def"), "--ticks",
                                      "30", "--store", store},
                                     {"GAME_STORE_STOP=1.1"}, (dir / "first.log").string());
             // The second game may start only once the first is stopped inside its purchase;
             // otherwise the second could get to the store first.
             first.wait_until_done(std::chrono::minutes(1), true);
             const fs::path dump = dir / "second.json";
             const Run second = play(dir, {"--headless", "--scene", "shop", "--input", buy_script(dir, "buy_atk"),
                                           "--ticks", "30", "--store", store, "--dump-state", dump.string()});
             // A stopped process does not end by itself, so it has to be resumed before the wait.
             // It then completes its purchase.
             first.resume();
             first.wait_until_done(std::chrono::minutes(1));
             // Whatever was saved, the balance is what the owned upgrades cost: no update lost.
             const int money = stored_int(store, "money");
             // The price is summed from the upgrades really owned, so the check holds whether or
             // not the second purchase was saved: 18200 with the first alone, 15700 with both.
             // Both owned with 18200 or 17500 left would mean that one write had replaced the
             // other.
             const int paid = (owns(store, "def1_active") ? 1800 : 0) + (owns(store, "atk1_active") ? 2500 : 0);
             return expect(second.output.find("in use by another running copy of the game") != std::string::npos &&
                               money == 20000 - paid && owns(store, "def1_active"),
                           "money " + std::to_string(money) + " after paying " + std::to_string(paid), second);
         }},
        {"4: a store on a read-only mount showed 0 coins",
         [](const fs::path& dir) {
             if (!is_root()) return skipped("needs root for a mount of its own");
             // Only this subfolder becomes read-only. The dump and the log go to its parent, which
             // the game can still write to.
             const fs::path media = dir / "media";
             fs::create_directories(media);
             const std::string store = (media / "progress.db").string();
             seed_store(store, 4321);
             const fs::path dump = dir / "ro.json";
             const std::string command = on_read_only_mount(
                 media, {GAME_BINARY, "--headless", "--scene", "shop", "--ticks", "3", "--store", store, "--dump-state",
                         dump.string()});
             // This run bypasses GameProcess, so the dummy SDL drivers it would set are given
             // here. They pass through unshare and the inner shell to the game.
             const int code = std::system(("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + command + " > '" +
                                           (dir / "ro.log").string() + "' 2>&1")
                                              .c_str());
             const std::string said = test::read_bytes(dir / "ro.log");
             // Even root may be refused a mount, as in many containers. That says nothing about
             // the game, so the row is skipped, not failed.
             if (said.find("unshare failed") != std::string::npos || said.find("mount:") != std::string::npos)
                 return skipped("cannot mount here: " + said);
             return expect(code == 0 && shown_balance(dump) == "4321" && said.find("will not be saved") != std::string::npos,
                           "balance shown " + shown_balance(dump) + ", exit " + std::to_string(code) + ": " + said);
         }},
        {"4: a stray link at -wal or -shm moved a sound store aside",
         [](const fs::path& dir) {
             const std::string store = (dir / "progress.db").string();
             seed_store(store, 777);
             // Nothing creates the target, so both links dangle, at the very names SQLite uses for
             // its side files in WAL mode.
             fs::create_symlink(dir / "nowhere", store + "-wal");
             fs::create_symlink(dir / "nowhere", store + "-shm");
             const fs::path dump = dir / "links.json";
             const Run r = play(dir, {"--headless", "--scene", "shop", "--ticks", "3", "--store", store, "--dump-state",
                                      dump.string()});
             // A store moved aside would show up as a new file in the same directory with
             // ".broken-" in its name. The right balance alone would not tell whether that had
             // happened.
             bool aside = false;
             for (const auto& e : fs::directory_iterator(dir)) aside = aside || e.path().string().find(".broken-") != std::string::npos;
             return expect(shown_balance(dump) == "777" && !aside && r.output.find("moved the link") != std::string::npos,
                           "balance " + shown_balance(dump), r);
         }},
        {"5: a 0-byte store was taken as fresh and its .bak1 ignored",
         [](const fs::path& dir) {
             const std::string store = (dir / "progress.db").string();
             seed_store(store, 3000);
             // The result is not checked here: if the purchase or its backup fails, the balance
             // below is wrong. 3000 - 1800 leaves the 1200 expected from the backup.
             play(dir, {"--headless", "--scene", "shop", "--input", buy_script(dir, "buy_def"), "--ticks", "30",
                        "--store", store});
             // SQLite opens a 0-byte file as a valid new database without any error, so the
             // emptiness has to be noticed separately; hence the check for its message.
             fs::resize_file(store, 0);
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(store + suffix);
             const fs::path dump = dir / "empty.json";
             const Run r = play(dir, {"--headless", "--scene", "shop", "--ticks", "3", "--store", store, "--dump-state",
                                      dump.string()});
             return expect(shown_balance(dump) == "1200" && r.output.find("is empty (0 bytes)") != std::string::npos,
                           "balance " + shown_balance(dump), r);
         }},
        {"6: --input /dev/zero or a 4 GB script exhausted memory",
         [](const fs::path& dir) {
             const fs::path huge = dir / "huge.txt";
             // resize_file works only on a file that exists, so an empty one is made first.
             test::write_bytes(huge, "");
             fs::resize_file(huge, 4ull << 30);  // sparse: takes no room
             // The two inputs meet the limit in different ways: the device reports no useful size
             // and never ends, while the sparse file has a size of 4 GB.
             for (const std::string& input : {std::string("/dev/zero"), huge.string()}) {
                 const Run r = play(dir, {"--headless", "--input", input, "--store", ":memory:", "--ticks", "1"});
                 if (r.code != 2 || r.output.find(input + ": larger than 32 MB") == std::string::npos)
                     return expect(false, "--input " + input, r);
             }
             return std::string();
         }},
        {"6: a settings file at /dev/zero or /dev/urandom exhausted memory",
         [](const fs::path& dir) {
             for (const std::string settings : {"/dev/zero", "/dev/urandom"}) {
                 const Run r = play(dir, {"--headless", "--store", ":memory:", "--ticks", "1"}, {"GAME_SETTINGS=" + settings});
                 // Unlike a bad --input, which must end with code 2, a bad settings file must not
                 // stop the game: it goes on with the defaults and exits with 0.
                 if (r.code != 0 || r.output.find(settings + ": larger than 1 MB; using the defaults") == std::string::npos)
                     return expect(false, "GAME_SETTINGS=" + settings, r);
             }
             return std::string();
         }},
        {"7: a position of 1e39 in a scene aborted in the physics",
         [](const fs::path&) {
             test::TempAssets assets;
             test::register_scene_probe();
             engine::SceneFiles files(assets.dir());
             std::string said;
             // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The JSON
             // parser therefore accepts it, and the refusal has to come from the scene loader,
             // naming the file, the object and the field.
             assets.scene("far", R"({"objects": [{"name": "rock", "position": [1e39, 0]}]})");
             engine::SceneDesc desc;
             said = files.load_scene_desc("far", desc);
             if (said.find("far.json") == std::string::npos || said.find("'rock'") == std::string::npos ||
                 said.find("\"position\"") == std::string::npos || !desc.objects.empty())
                 return "position: " + said;
             assets.scene("fast", R"({"objects": [{"name": "probe", "components": [{"type": "scene_probe", "fields": {"speed": 1e39}}]}]})");
             said = files.load_scene_desc("fast", desc);
             engine::World world;
             files.attach(world);
             world.load_scene("fast");
             world.run_ticks(1);
             // The same range rule for a component's field, this time as the world reports it
             // after loading the scene by name.
             said = world.load_error();
             return expect(said.find("fast.json") != std::string::npos && said.find("'probe'") != std::string::npos &&
                               said.find("speed") != std::string::npos && said.find("float's range") != std::string::npos,
                           "field: " + said);
         }},
        {"8: the settings temp file followed a link planted at settings.ini.tmp",
         [](const fs::path& dir) {
             const fs::path victim = dir / "victim.txt";
             // The link's target exists and has known content, so a write that went through the
             // link would show.
             test::write_bytes(victim, "keep me");
             fs::create_symlink(victim, dir / "settings.ini.tmp");
             testing::internal::CaptureStderr();
             const bool saved = engine::settings::save((dir / "settings.ini").string(), engine::settings::Settings());
             testing::internal::GetCapturedStderr();
             // All three are needed: the save succeeds in spite of the link, the target is
             // untouched, and the real settings file has its content.
             return expect(saved && test::read_bytes(victim) == "keep me" &&
                               test::read_bytes(dir / "settings.ini").find("[sound]") != std::string::npos,
                           "the link's target was written");
         }},
        {"9: --input naming a folder ran with exit 0",
         [](const fs::path& dir) {
             const Run r = play(dir, {"--headless", "--input", dir.string(), "--store", ":memory:", "--ticks", "1"});
             return expect(r.code == 2 && r.output.find(dir.string() + ": is a folder") != std::string::npos, "", r);
         }},
        {"9: --screenshot and --dump-state to a full disk reported nothing",
         [](const fs::path& dir) {
             // A file size limit of 512 bytes, with SIGXFSZ ignored: writes fail with EFBIG.
             for (const char* flag : {"--screenshot", "--dump-state"}) {
                 // Adding 2 to the flag skips its dashes, giving names such as "screenshot.out".
                 const std::string out = (dir / (std::string(flag + 2) + ".out")).string();
                 // An ignored signal stays ignored across exec, so the game sees a failed write
                 // instead of being killed by SIGXFSZ. The limit holds for every file the game
                 // writes, its log included, so the store is kept in memory and the message must
                 // fit in the log's first 512 bytes.
                 const std::string command = "trap '' XFSZ; ulimit -f 1; SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                             std::string(GAME_BINARY) + "' --headless --scene shop --ticks 2 --store :memory: " +
                                             flag + " '" + out + "' > '" + out + ".log' 2>&1";
                 const int status = std::system(command.c_str());
                 const std::string said = test::read_bytes(out + ".log");
                 // Three things are required: a failing exit status, a message that names the
                 // output path, and no partly written file left behind.
                 if (status == 0 || said.find(out) == std::string::npos || fs::exists(out))
                     return std::string(flag) + " to a full disk: exit " + std::to_string(status) + ", said: " + said;
             }
             return std::string();
         }},
        {"9: --record to a full disk reported nothing",
         [](const fs::path& dir) {
             // In a child of its own: the file size limit applies to the whole process.
             const std::string path = (dir / "played.txt").string();
             const pid_t child = fork();
             if (child == 0) {
                 // Without this the first write past the limit would kill the child, and the
                 // recorder would have no error to report.
                 signal(SIGXFSZ, SIG_IGN);
                 rlimit limit{200, 200};
                 setrlimit(RLIMIT_FSIZE, &limit);
                 game::InputRecorder recorder;
                 std::string error;
                 // The child must leave through _exit on every path: returning would run the
                 // remaining tests a second time, and a plain exit would flush buffers copied from
                 // the parent. Code 3 means the recording could not be opened, 4 that the expected
                 // error did not come.
                 if (!recorder.open(path, error)) _exit(3);
                 SDL_Event key{};
                 key.type = SDL_KEYDOWN;
                 key.key.keysym.sym = SDLK_RIGHT;
                 // The loop stops at the first reported error. A hundred events pass the 200-byte
                 // limit even at 3 bytes each.
                 for (int tick = 0; tick < 100 && recorder.error().empty(); ++tick) recorder.on_event(key, nullptr, nullptr, tick);
                 _exit(recorder.error().find(path + ": cannot write") == 0 ? 0 : 4);
             }
             int status = 0;
             waitpid(child, &status, 0);
             return expect(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                           "the recorder did not tell the failed write (child status " + std::to_string(status) + ")");
         }},
        {"9: touch positions nan and inf were accepted",
         [](const fs::path&) {
             // The last line is finite and fits a float, so a check for nan and infinity alone
             // would let it through; a limit on the range is needed too.
             for (const char* line : {"0 touch 0 nan 10 down", "0 touch 0 10 inf down", "0 touch 0 -inf 1 down",
                                      "0 touch 0 1e30 1 down"}) {
                 // The error must begin with the file name and line number, so find has to return
                 // 0 and not just any position.
                 std::string error;
                 if (engine::parse_input_script(line, "t.txt", error) || error.find("t.txt:1: touch position") != 0)
                     return std::string(line) + " was accepted (" + error + ")";
             }
             return std::string();
         }},
        {"9: --record onto the --input file overwrote the script",
         [](const fs::path& dir) {
             const std::string script = buy_script(dir, "buy_def");
             const std::string before = test::read_bytes(script);
             // The extra "." spells the same file differently, so comparing the two path strings
             // would not notice the clash. The script's bytes are compared as well, since a
             // refusal after opening the file for writing would come too late.
             const Run r = play(dir, {"--headless", "--input", script, "--record", (dir / "." / "buy_def.txt").string(),
                                      "--store", ":memory:", "--ticks", "1"});
             return expect(r.code == 2 && r.output.find("would overwrite the --input script") != std::string::npos &&
                               test::read_bytes(script) == before,
                           "", r);
         }},
        {"9: a settings path that is a folder or has a NUL byte passed silently",
         [](const fs::path& dir) {
             const Run r = play(dir, {"--headless", "--store", ":memory:", "--ticks", "1"}, {"GAME_SETTINGS=" + dir.string()});
             if (r.output.find(dir.string() + ": is a folder") == std::string::npos) return expect(false, "folder", r);
             testing::internal::CaptureStderr();
             // The length is given because the constructor would otherwise stop at the NUL: 8
             // letters, the NUL and 4 more characters make 13. A C file call would see only
             // "settings".
             engine::settings::load(std::string("settings\0.ini", 13));
             const std::string said = testing::internal::GetCapturedStderr();
             return expect(said.find("settings: the file name has a NUL byte") != std::string::npos, "NUL byte: " + said);
         }},
        {"9: an ads.json that is a folder or a link loop passed silently",
         [](const fs::path& dir) {
             const fs::path config = dir / "config" / "skyrunner";
             // create_directories makes the last part a folder too, so ads.json itself is the
             // folder here.
             fs::create_directories(config / "ads.json");
             Run r = play(dir, {"--headless", "--store", ":memory:", "--ticks", "1"},
                          {"XDG_CONFIG_HOME=" + (dir / "config").string()});
             if (r.output.find("ads.json: is a folder") == std::string::npos) return expect(false, "folder", r);
             fs::remove(config / "ads.json");
             // A link that points to itself: resolving it fails with ELOOP, which is a different
             // error from a missing file.
             fs::create_symlink(config / "ads.json", config / "ads.json");
             r = play(dir, {"--headless", "--store", ":memory:", "--ticks", "1"},
                      {"XDG_CONFIG_HOME=" + (dir / "config").string()});
             return expect(r.output.find("ads.json: is a link that loops") != std::string::npos, "link loop", r);
         }},
        {"9: a byte order mark dropped the first settings section",
         [](const fs::path&) {
             std::vector<std::string> problems;
             // The first three bytes are the UTF-8 byte order mark. Taken as part of the first
             // line, they would keep "[sound]" from being recognised and the volume would not
             // become 40.
             const auto s = engine::settings::parse("\xEF\xBB\xBF[sound]\nmusic_volume = 40\n", "s.ini", problems);
             return expect(problems.empty() && s.music_volume == 40, "music_volume " + std::to_string(s.music_volume));
         }},
        {"9: a 100 MB bad input line was echoed whole",
         [](const fs::path&) {
             std::string error;
             // 100 << 20 is 104,857,600 bytes on one line. The message must still name the problem
             // but stay under 200 bytes, so it can quote only a small part of the line.
             engine::parse_input_script(std::string(100 << 20, 'x') + " Right down\n", "long.txt", error);
             return expect(!error.empty() && error.size() < 200, "the message is " + std::to_string(error.size()) + " bytes");
         }},
    };
}

TEST(KnownFaults, EachIsFixed) {
    for (const Case& c : cases()) {
        // Names the row in any failure raised inside it, including those from helper code.
        SCOPED_TRACE(c.fault);
        test::TempDir dir("known_fault");
        const std::string problem = c.check(dir.path());
        // EXPECT and not ASSERT, so one failing row does not keep the later ones from running.
        EXPECT_EQ(problem, "") << c.fault;
    }
}

}  // namespace
