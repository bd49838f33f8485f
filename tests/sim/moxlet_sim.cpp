// Simulated chip for the link tests. It opens a pseudo-terminal, prints the
// slave path on its first output line, and plays the chip on the master
// side. Break cannot be seen through a pty, so the chip takes the
// compiler's input flush (a packet-mode status) together with raw settings
// as the cue that break is on, and then answers with the ready byte and the
// firmware byte in one write.
//
// Every byte received is recorded with its role, and the slave's settings
// at the start and at each close; the record is written as JSON to --log
// when the standard input closes (or on SIGTERM, or on a hang-up).
//
//   --firmware HEX       firmware byte (default 0xDA)
//   --chip NAME          the deliverable whose download the chip expects
//                        (its row below; default: a tasking chip)
//   --no-pagecount       the chip expects no page count byte (DUNMO)
//   --downloads N        sessions that answer break (default 1); later
//                        sessions are display sessions
//   --silent             never answer break
//   --noise N            N other bytes before the ready byte
//   --no-firmware        ready byte only
//   --wrong-echo K       echo transfer byte K wrongly (its complement)
//   --silent-from K      no echo from transfer byte K on
//   --hangup-at K        close the line when transfer byte K arrives
//   --late-echo K:MS     echo transfer byte K after MS milliseconds
//   --send HEX[,HEX...]  one write in a display session (repeatable)
//   --gap MS             pause between display writes (default 60)
//   --display-baud N     wait for this line speed before display writes
//   --log FILE           where the record goes
//   --limit S            give up after S seconds (default 60)
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "link/protocol.h"

namespace {

// What a chip expects after the command byte of a download.
struct chip_row_s {
    const char *name;
    bool slot_byte;      // a slot byte before the page count
    bool pagecount;      // a page count byte
    int page_bytes;      // program bytes per page
    bool count_is_pages; // the page count is the number of pages, not the highest page
    bool table_page;     // a 256-byte table page after the program
    int data_bytes;      // data bytes after it (then the closing byte)
};

// Without a page count byte the program is one page of page_bytes.
// clang-format off
const chip_row_s chip_rows[] = {
    {"tasking",       false, true,  512, false, false, 256},
    {"moxletjasko",   false, true,  512, false, false, 256},
    {"moxletfrosk",   false, true,  512, false, false, 256},
    {"moxletmirro",   false, true,  512, false, false, 256},
    {"moxletcallo",   false, true,  512, false, false, 256},
    {"moxletdunmo",   false, false, 256, false, false, 0},
    {"moxletsalvi",   true,  true,  256, true,  true,  256},
    {"moxletnolst",   true,  true,  256, true,  true,  256},
    {"moxletrusko",   false, true,  256, true,  true,  256},
    {"moxletrusko_0", false, true,  256, true,  true,  256},
    {"moxleteppil",   false, false, 256, false, false, 0},
    {"moxletpravi",   false, false, 256, false, false, 64},
    {"moxlethesta",   false, false, 256, false, false, 256},
    {"moxletlunde",   false, false, 256, false, false, 0},
    {"moxletoskel",   false, false, 256, false, false, 64},
    {"moxletillor",   false, false, 256, false, false, 0},
    {"moxletalba",    false, false, 128, false, false, 0},
    {"moxletgaldo",   false, false, 128, false, false, 0},
    {"moxletbrenn",   false, false, 256, false, false, 0},
    {"moxletquent",   false, true,  256, true,  false, 128},
    {"moxletquent_1", false, true,  256, true,  false, 128},
    {"moxletkorva",   false, true,  256, true,  false, 256},
    {"moxletkorva_1", false, true,  256, true,  false, 256},
};
// clang-format on

struct options_s {
    const chip_row_s *row = &chip_rows[0];
    int firmware = 0xDA;
    int downloads = 1;
    bool silent = false;
    int noise = 0;
    bool no_firmware = false;
    long wrong_echo = -1, silent_from = -1, hangup_at = -1, late_echo = -1;
    int late_ms = 0;
    std::vector<std::vector<uint8_t>> sends;
    int gap_ms = 60;
    int display_baud = 0;
    std::string log;
    int limit_s = 60;
};

struct rx_s {
    std::string role;
    int index; // within the role
    uint8_t byte;
};

struct session_s {
    std::string raw;    // settings once raw
    std::string closed; // settings after the close
    std::vector<rx_s> rx;
    bool answered = false;
};

options_s opt;
std::string initial;
std::vector<session_s> sessions;
int master = -1;
volatile sig_atomic_t terminated = 0;

void on_term(int) { terminated = 1; }

std::string settings_of(int fd)
{
    struct termios t {};
    if (tcgetattr(fd, &t) < 0) return "\"unknown\"";
    int speed = cfgetospeed(&t) == B9600 ? 9600 : cfgetospeed(&t) == B4800 ? 4800
              : cfgetospeed(&t) == B38400 ? 38400 : -1;
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "{\"iflag\": %u, \"oflag\": %u, \"cflag\": %u, \"lflag\": %u, \"speed\": %d, \"vmin\": %d}",
                  t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag, speed, t.c_cc[VMIN]);
    return buf;
}

bool is_raw(int fd)
{
    struct termios t {};
    return tcgetattr(fd, &t) == 0 && !(t.c_lflag & (ICANON | ECHO));
}

int speed_now(int fd)
{
    struct termios t {};
    if (tcgetattr(fd, &t) < 0) return 0;
    return cfgetospeed(&t) == B9600 ? 9600 : cfgetospeed(&t) == B4800 ? 4800 : 1;
}

void write_all(const std::vector<uint8_t> &bytes)
{
    if (!bytes.empty() && write(master, bytes.data(), bytes.size()) < 0)
        std::perror("sim write");
}

void write_log()
{
    if (opt.log.empty()) return;
    FILE *f = std::fopen(opt.log.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "{\"initial\": %s, \"sessions\": [", initial.c_str());
    for (size_t s = 0; s < sessions.size(); ++s) {
        const session_s &ss = sessions[s];
        std::fprintf(f, "%s\n {\"raw\": %s, \"closed\": %s, \"rx\": [", s ? "," : "",
                     ss.raw.empty() ? "null" : ss.raw.c_str(),
                     ss.closed.empty() ? "null" : ss.closed.c_str());
        for (size_t i = 0; i < ss.rx.size(); ++i)
            std::fprintf(f, "%s[\"%s\", %d, %u]", i ? ", " : "", ss.rx[i].role.c_str(),
                         ss.rx[i].index, ss.rx[i].byte);
        std::fprintf(f, "]}");
    }
    std::fprintf(f, "]}\n");
    std::fclose(f);
}

// The chip's reading of the bytes of one download session.
struct chip_s {
    int received = 0;   // bytes since the answer
    long transfer = 0;  // echoed bytes so far (program, table and data)
    int command = -1;
    bool slot_in = false;
    int prog_len = -1;  // known once the command (and page count) is in
    int prog = 0, table = 0, data = 0;
    bool closed_byte = false;

    std::string role_of(uint8_t byte, int &index)
    {
        const chip_row_s &row = *opt.row;
        index = 0;
        if (command < 0) {
            command = byte;
            if (byte == proto::CMD_DOWNLOAD && !row.pagecount) prog_len = row.page_bytes;
            return "cmd";
        }
        if (command != proto::CMD_DOWNLOAD) {
            index = received;
            return "extra";
        }
        if (row.slot_byte && !slot_in) {
            slot_in = true;
            return "slot";
        }
        if (prog_len < 0) {
            prog_len = row.count_is_pages ? byte * row.page_bytes : byte * row.page_bytes + row.page_bytes;
            return "pages";
        }
        if (prog < prog_len) {
            index = prog++;
            return "prog";
        }
        if (row.table_page && table < 256 && !closed_byte) {
            index = table++;
            return "table";
        }
        if (data < row.data_bytes && !closed_byte) {
            index = data++;
            return "data";
        }
        if (!closed_byte) {
            closed_byte = true;
            return "close";
        }
        index = received;
        return "extra";
    }
};

void handle_download_byte(session_s &ss, chip_s &chip, uint8_t byte)
{
    int index = 0;
    std::string role = chip.role_of(byte, index);
    // A chip without data memory takes the closing byte after the program.
    if (role == "prog" || role == "table" || role == "data") {
        long k = chip.transfer++;
        ss.rx.push_back({role, index, byte});
        if (k == opt.hangup_at) {
            write_log();
            close(master);
            std::_Exit(0);
        }
        if (opt.silent_from >= 0 && k >= opt.silent_from) return;
        uint8_t echo = k == opt.wrong_echo ? static_cast<uint8_t>(~byte) : byte;
        if (k == opt.late_echo) usleep(opt.late_ms * 1000);
        write_all({echo});
        return;
    }
    ss.rx.push_back({role, index, byte});
}

std::vector<uint8_t> parse_bytes(const char *text)
{
    std::vector<uint8_t> out;
    std::string s = text;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t comma = s.find(',', pos);
        std::string item = s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (!item.empty()) out.push_back(static_cast<uint8_t>(std::strtoul(item.c_str(), nullptr, 16)));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    return out;
}

const chip_row_s *row_named(const std::string &name)
{
    for (const chip_row_s &r : chip_rows)
        if (name == r.name) return &r;
    return nullptr;
}

void parse(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc) { std::fprintf(stderr, "sim: %s needs a value\n", a.c_str()); std::exit(2); }
            return argv[++i];
        };
        if (a == "--firmware") opt.firmware = std::strtol(value(), nullptr, 16);
        else if (a == "--chip") {
            const std::string name = value();
            opt.row = row_named(name);
            if (!opt.row) { std::fprintf(stderr, "sim: no chip row %s\n", name.c_str()); std::exit(2); }
        }
        else if (a == "--no-pagecount") opt.row = row_named("moxletdunmo");
        else if (a == "--downloads") opt.downloads = std::atoi(value());
        else if (a == "--silent") opt.silent = true;
        else if (a == "--noise") opt.noise = std::atoi(value());
        else if (a == "--no-firmware") opt.no_firmware = true;
        else if (a == "--wrong-echo") opt.wrong_echo = std::atol(value());
        else if (a == "--silent-from") opt.silent_from = std::atol(value());
        else if (a == "--hangup-at") opt.hangup_at = std::atol(value());
        else if (a == "--late-echo") {
            std::string v = value();
            opt.late_echo = std::atol(v.c_str());
            size_t colon = v.find(':');
            opt.late_ms = colon == std::string::npos ? 1000 : std::atoi(v.c_str() + colon + 1);
        }
        else if (a == "--send") opt.sends.push_back(parse_bytes(value()));
        else if (a == "--gap") opt.gap_ms = std::atoi(value());
        else if (a == "--display-baud") opt.display_baud = std::atoi(value());
        else if (a == "--log") opt.log = value();
        else if (a == "--limit") opt.limit_s = std::atoi(value());
        else { std::fprintf(stderr, "sim: unknown option %s\n", a.c_str()); std::exit(2); }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    parse(argc, argv);
    std::signal(SIGTERM, on_term);
    std::signal(SIGPIPE, SIG_IGN);

    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) < 0 || unlockpt(master) < 0) {
        std::perror("sim: pty");
        return 2;
    }
    int packet = 1;
    ioctl(master, TIOCPKT, &packet);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    initial = settings_of(master);
    std::printf("%s\n", ptsname(master));
    std::fflush(stdout);

    const time_t give_up = time(nullptr) + opt.limit_s;
    bool open_now = false;   // a session is running
    bool flushed = false;    // its input flush has been seen
    bool stdin_open = true;
    bool hung_up = false;    // the slave is closed
    struct timespec end_at {};
    chip_s chip;
    while (!terminated && time(nullptr) < give_up) {
        struct pollfd p[2] = {{master, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (!stdin_open) {
            struct timespec now;
            clock_gettime(CLOCK_MONOTONIC, &now);
            if (now.tv_sec * 1000000000L + now.tv_nsec >
                end_at.tv_sec * 1000000000L + end_at.tv_nsec)
                break;
        }
        int r = poll(p, stdin_open ? 2 : 1, 1);
        if (r < 0 && errno != EINTR) break;
        if (stdin_open && (p[1].revents & (POLLIN | POLLHUP))) {
            char c;
            if (read(STDIN_FILENO, &c, 1) <= 0) {
                // The driver is done; let bytes in flight arrive first.
                stdin_open = false;
                clock_gettime(CLOCK_MONOTONIC, &end_at);
                end_at.tv_nsec += 150 * 1000000L;
            }
        }
        // Each read is one packet; drain them all. A session begins with
        // the compiler's input flush once the previous one has hung up or
        // been answered (the compiler never flushes during a download, and
        // a display flushes only before it is answered); bytes that are
        // still on their way after a close belong to the old session.
        while (p[0].revents & POLLIN) {
            uint8_t buf[512];
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            if (buf[0] != TIOCPKT_DATA) {
                if (!(buf[0] & TIOCPKT_FLUSHREAD)) continue;
                if (!open_now || hung_up || sessions.back().answered) {
                    if (open_now && sessions.back().closed.empty())
                        sessions.back().closed = settings_of(master);
                    sessions.emplace_back();
                    chip = chip_s {};
                    open_now = true;
                    hung_up = false;
                }
                flushed = true;
                continue;
            }
            if (!open_now) continue;
            for (ssize_t i = 1; i < n; ++i) {
                session_s &ss = sessions.back();
                if ((int)sessions.size() <= opt.downloads && ss.answered)
                    handle_download_byte(ss, chip, buf[i]);
                else
                    ss.rx.push_back({"early", static_cast<int>(ss.rx.size()), buf[i]});
            }
        }
        if (p[0].revents & POLLHUP) {
            // The compiler closed the slave, its settings put back.
            if (open_now && !hung_up) sessions.back().closed = settings_of(master);
            hung_up = true;
            usleep(1000);
            continue;
        }
        if (!open_now || !flushed || hung_up) continue;
        session_s &ss = sessions.back();
        if (ss.answered || !is_raw(master)) continue;
        const bool download = (int)sessions.size() <= opt.downloads;
        if (download) {
            ss.raw = settings_of(master);
            ss.answered = true;
            if (opt.silent) continue;
            std::vector<uint8_t> noise;
            for (int i = 0; i < opt.noise; ++i) noise.push_back(static_cast<uint8_t>(0x11 * (i % 14 + 1)));
            write_all(noise);
            std::vector<uint8_t> answer {proto::READY};
            if (!opt.no_firmware) answer.push_back(static_cast<uint8_t>(opt.firmware));
            write_all(answer);
        } else {
            if (opt.display_baud && speed_now(master) != opt.display_baud) continue;
            ss.raw = settings_of(master);
            ss.answered = true;
            for (size_t i = 0; i < opt.sends.size(); ++i) {
                if (i) usleep(opt.gap_ms * 1000);
                write_all(opt.sends[i]);
            }
            std::printf("sent\n");
            std::fflush(stdout);
        }
    }
    if (open_now && sessions.back().closed.empty()) sessions.back().closed = settings_of(master);
    write_log();
    return 0;
}
