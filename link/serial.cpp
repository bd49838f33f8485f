// POSIX termios transport for the download link and the displays.
#include "link/serial.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

int serialFD = -1;
struct termios serialOrigIo;
volatile sig_atomic_t stop_requested = 0;
struct sigaction old_int, old_term;

void on_signal(int)
{
    // Put the port back at once; the loops then end the run. A second
    // signal does not wait for them.
    int saved = errno;
    if (serialFD >= 0) tcsetattr(serialFD, TCSANOW, &serialOrigIo);
    if (stop_requested) _exit(1);
    stop_requested = 1;
    errno = saved;
}

void catch_signals()
{
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &old_int);
    sigaction(SIGTERM, &sa, &old_term);
}

void release_signals()
{
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
}

// Restores the port when the run ends through exit() with the port open.
struct restore_at_exit {
    ~restore_at_exit()
    {
        if (serialFD >= 0) port_close();
    }
} restore_at_exit_guard;

speed_t speed_of(int baud)
{
    return baud == 9600 ? B9600 : B4800;
}

}  // namespace

int port_set_speed(int baud)
{
    struct termios io {};
    // 8 data bits, no parity, one stop bit, receiver on, modem lines
    // ignored; no input, output or local processing; reads return at once.
    io.c_cflag = CS8 | CREAD | CLOCAL;
    io.c_iflag = 0;
    io.c_oflag = 0;
    io.c_lflag = 0;
    io.c_cc[VMIN] = 0;
    io.c_cc[VTIME] = 0;
    cfsetispeed(&io, speed_of(baud));
    cfsetospeed(&io, speed_of(baud));
    if (tcflush(serialFD, TCIFLUSH) < 0) return -1;
    if (tcsetattr(serialFD, TCSANOW, &io) < 0) return -1;
    return 0;
}

int port_open(const std::string &path, int baud)
{
    if (serialFD >= 0) return -1;
    int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fd <= STDERR_FILENO) {
        // With a standard stream closed the port would take its number,
        // and the displays would poll the port as the console.
        int high = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        close(fd);
        if (high < 0) return -1;
        fd = high;
    }
    // A device that is not a terminal is refused before anything is
    // written to it; the saved settings are what closing restores.
    if (tcgetattr(fd, &serialOrigIo) < 0) {
        int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    serialFD = fd;
    stop_requested = 0;
    catch_signals();
    if (port_set_speed(baud) < 0) {
        int e = errno;
        tcsetattr(fd, TCSANOW, &serialOrigIo);
        close(fd);
        serialFD = -1;
        release_signals();
        errno = e;
        return -1;
    }
    port_break(false);
    return fd;
}

void port_close()
{
    if (serialFD < 0) return;
    // Let the last byte leave before the settings change under it.
    tcdrain(serialFD);
    tcsetattr(serialFD, TCSANOW, &serialOrigIo);
    close(serialFD);
    serialFD = -1;
    release_signals();
}

bool port_is_open()
{
    return serialFD >= 0;
}

int port_fd()
{
    return serialFD;
}

int port_read(uint8_t *buf, int n)
{
    if (serialFD < 0) return -1;
    const int saved = errno; // an empty read is no error to report later
    ssize_t got = read(serialFD, buf, n);
    if (got > 0) return static_cast<int>(got);
    if (got < 0 && errno != EAGAIN && errno != EINTR) return -1;
    errno = saved;
    // Nothing waiting reads as 0 bytes, and so does a line that has hung
    // up; only poll tells them apart.
    struct pollfd p {serialFD, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        errno = EIO;
        return -1;
    }
    return 0;
}

int port_write(uint8_t byte)
{
    if (serialFD < 0) return -1;
    for (;;) {
        ssize_t put = write(serialFD, &byte, 1);
        if (put == 1) return 1;
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno == EAGAIN) {
            // Output queue full: wait for room, briefly.
            struct pollfd p {serialFD, POLLOUT, 0};
            if (poll(&p, 1, 1000) > 0 && !(p.revents & (POLLHUP | POLLERR)))
                continue;
        }
        return -1;
    }
}

int port_break(bool on)
{
    if (serialFD < 0) return -1;
    return ioctl(serialFD, on ? TIOCSBRK : TIOCCBRK) < 0 ? -1 : 0;
}

bool port_stop_requested()
{
    return stop_requested != 0;
}

long port_seconds()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long>(ts.tv_sec);
}
