// Compile driver: banner, command line, files, the fixed order of one
// compile, and `die`, through which every orderly run ends.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/code.h"
#include "core/family.h"
#include "core/tokpak.h"
#include "link/moxlet.h"

// Turns the command line into global switches, prepares the files of one compile and runs it
// through to download and display. take_switch fills the globals; init checks the source, opens
// the report and has the source preprocessed into a .ba~ file, which becomes the parser's input;
// moxlet_main then calls the later stages in turn. The stages share the switches and FILE pointers
// declared here, where a null pointer means that the file is not open. die closes whatever is open
// by then, so it can be called at any stage.
int syntax_only, firmware_only, use_terminal, use_debug_high;
int report_pass, use_lst_file, use_obj_file, use_ofp_file;
int shift_line_numbers;
std::string device;
char slot, revision;
int disable_table, disable_data, disable_auto_end;
std::string out_file, out_file2;
FILE *ofp, *obj, *eee, *lst;
const char *progname;
std::string source_name;

// Set once init has opened the .ba~ file as yyin; until then die leaves yyin alone and removes
// nothing.
static bool yyin_open = false;

static const char *const notice[3] = {
    "MOXLET BASIC compiler.",
    "This program comes with no warranty of any kind.",
    "Report problems to the supplier of your MOXLET chip.",
};

static void banner()
{
    printf("\n%s Enhanced Compiler", tgt->title);
    printf(". Version %i.%i\n", MAJOR, MINOR);
    printf("%s\n%s\n%s\n\n", notice[0], notice[1], notice[2]);
    fflush(stdout);
    // err adds the text of a non-zero errno to its message, so a value left behind by console
    // output must not survive.
    errno = 0;
}

static void help(bool advanced)
{
    puts("Usage:");
    puts("   ./moxletXXX filename.bas\n");
    puts("Optional switches:");
    puts("   -s           Syntax check only (no download)");
    puts("   -f           Firmware check only (no download)");
    puts("   -cPortName   Assign COM/USB port device (default /dev/ttyUSB0)");
    puts("                (alternately use #com directive within program)");
    fputs(family.help_debug, stdout);
    puts("   -t           Leave port open for sertxd display");
    puts("   -th          Leave port open for sertxd display (hex mode)");
    puts("   -ti          Leave port open for sertxd display (int mode)");
    puts("   -p           Add pass message to error report file");
    puts("   -h           Display this help\n");
    if (advanced) {
        puts("Advanced switches:");
        puts("   -l           Output the line number lookup file .lst");
        puts("   -o           Output the object and eeprom files .obj .eee");
        puts("   -a           Output the simulation file .asm");
        puts("   -i           Use 0 indexed line numbers instead of 1\n");
        fputs(family.help_advanced, stdout);
    }
    puts("Examples:");
    fputs(family.help_examples, stdout);
}

void usage()
{
    fputs("Incorrect usage. Use -h for help.\n", stderr);
    die(1);
}

[[noreturn]] static void illegal(const char *arg)
{
    fprintf(stderr, "Illegal command line switch used '%s'!\n", arg);
    die(1);
}

static bool family_switch(char letter)
{
    // strchr would also match the terminating zero, so letter must not be 0; the callers pass 'e'
    // and 'g'.
    return strchr(family.switches, letter) != nullptr;
}

// Reads one switch; returns false for a letter that is no switch here.
static bool take_switch(char *arg)
{
    const char letter = arg[1];
    // For a lone "-" the letter is 0 and arg[2] would lie past the end of the string; such an
    // argument reaches the default case and is refused.
    const char second = letter ? arg[2] : 0;
    switch (letter) {
    case 'a': use_ofp_file = 1; return true;
    case 'c':
        device = arg + 2;
        // Strips the two switch characters from argv itself, after device has taken its copy. The
        // regions overlap, hence memmove, and the extra 1 carries the terminator: "-c/dev/ttyS1"
        // becomes "/dev/ttyS1".
        memmove(arg, arg + 2, strlen(arg + 2) + 1);
        return true;
    case 'd': use_terminal = second == 'h' ? 2 : 1; return true;
    case 'e':
        if (!family_switch('e')) return false;
        use_terminal = second == 'h' ? 2 : 1;
        use_debug_high = 1;
        return true;
    // syntax_only keeps moxlet_main from downloading, and firmware_only then selects the firmware
    // query.
    case 'f': syntax_only = 1; firmware_only = 1; return true;
    case 'g':
        if (!family_switch('g')) return false;
        syntax_only = 1;
        firmware_only = 1;
        slot = 99;
        return true;
    case 'h':
        help(second == 'a');
        die(0);
    case 'i': shift_line_numbers = 0; return true;
    case 'l': use_lst_file = 1; return true;
    case 'o': use_obj_file = 1; return true;
    case 'p': report_pass = 1; return true;
    case 's': syntax_only = 1; return true;
    // Values 3 to 5 lead to MOXLET_terminal at the end of the run, while 1 and 2 from -d and -e
    // lead to MOXLET_debug.
    case 't': use_terminal = second == 'h' ? 4 : second == 'i' ? 5 : 3; return true;
    default: return false;
    }
}

// The source path without its extension; only the last path component is
// searched, so every output lies beside the source.
static std::string base_name(const std::string &path)
{
    size_t slash = path.rfind('/');
    size_t from = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: in "a.b/prog" the dot is at 1 and the
    // name starts at 4, so the path is returned whole, while "dir/x.bas" gives "dir/x".
    if (dot == std::string::npos || dot < from) return path;
    return path.substr(0, dot);
}

// Stops the run before any output would overwrite the source itself.
static void refuse_source_as_output(const std::string &src)
{
    struct stat s;
    if (stat(src.c_str(), &s) != 0) return;
    static const char *const exts[] = {".err", ".ba~", ".asm", ".obj", ".eee", ".lst"};
    for (const char *ext : exts) {
        std::string p = out_file + ext;
        struct stat o;
        // Device and inode together identify a file, so a link or another spelling of the path is
        // caught too. A source named "prog.lst" gives the base "prog" and is refused at ".lst".
        if (stat(p.c_str(), &o) == 0 && o.st_dev == s.st_dev && o.st_ino == s.st_ino) {
            fprintf(stderr, "Output file '%s' would overwrite the BASIC source file!\n", p.c_str());
            die(1);
        }
    }
}

// The source must be a regular file that can be read: a directory would
// read as an empty program, and a FIFO would block the run until someone
// writes to it.
static FILE *open_source(const std::string &path)
{
    struct stat s;
    if (stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return nullptr;
    // The path may have changed since stat, so the open must not block on a FIFO either, and fstat
    // repeats the test on the file really opened.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        close(fd);
        return nullptr;
    }
    // Non-blocking mode was needed for the open alone; the reads that follow use the normal mode.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE *f = fdopen(fd, "r");
    // fdopen takes over the descriptor only when it succeeds.
    if (!f) close(fd);
    return f;
}

static FILE *open_out(const char *ext, const char *mode)
{
    std::string p = out_file + ext;
    return fopen(p.c_str(), mode);
}

void init(int argc, char **argv)
{
    reset_compile_state();
    progname = argc > 0 ? argv[0] : "";
    // Must come before the switches are read, because help and family_switch use strings from the
    // family table.
    check_family();
    banner();

    if (argc < 2) usage();
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i)
        if (!take_switch(argv[i])) illegal(argv[i]);
    if (i < argc - 1) illegal(argv[i]);
    // When every argument was a switch, the last one is taken as the source name.
    if (i >= argc) i = argc - 1;
    source_name = argv[i];

    FILE *probe = open_source(source_name);
    if (!probe) {
        fprintf(stderr, "Can't open BASIC source file '%s'!\n", source_name.c_str());
        die(1);
    }
    fclose(probe);

    out_file = base_name(source_name);
    // Has to run before the report is opened, since mode "w" empties an existing file at once.
    refuse_source_as_output(source_name);

    oferr = open_out(".err", "w");
    if (!oferr) {
        fprintf(stderr, "Can't create log file  %s!\n", source_name.c_str());
        exit(1);
    }
    // Lets err reopen the report for appending after oferr has been closed.
    report_file = out_file + ".err";

    fflush(stdout);
    FILE *src = open_source(source_name);
    if (!src) {
        printf("Can't open BASIC file '%s'! \n", source_name.c_str());
        nerr(nullptr, family.source_open_error, source_name.c_str());
    }
    out_file2 = out_file + ".ba~";
    ofp = fopen(out_file2.c_str(), "w");
    if (!ofp) {
        fclose(src);
        nerr(nullptr, "Can't open ba~ file '%s'!", out_file2.c_str());
    }
    preprocess(src, ofp);
    fclose(src);
    // Buffered text may reach the disk only here, so a full disk can first show up in fclose. The
    // stream is gone even when that fails, so ofp is cleared before nerr leads to die, which would
    // close it again.
    if (fclose(ofp) != 0) {
        ofp = nullptr;
        errno = 0;
        nerr(nullptr, "Can't open ba~ file '%s'!", out_file2.c_str());
    }
    ofp = nullptr;

    yyin = fopen(out_file2.c_str(), "r");
    if (!yyin) nerr(nullptr, "Can't open BASIC input file '%s'!", out_file2.c_str());
    yyin_open = true;

    if (use_ofp_file) {
        ofp = open_out(".asm", "w");
        if (!ofp) nerr(nullptr, "Can't open simulation file !");
    }
    if (use_obj_file) {
        obj = open_out(".obj", "wb");
        if (!obj) nerr(nullptr, "Can't open object file !");
        if (tgt->eee_bytes > 0) {
            eee = open_out(".eee", "wb");
            if (!eee) nerr(nullptr, "Can't open data eeprom file !");
        }
    }
    if (use_lst_file) {
        lst = open_out(".lst", "wb");
        if (!lst) nerr(nullptr, "Can't open list file !");
    }
    ass_init(source_name.c_str());
    errno = 0;
}

static void close_file(FILE *&f)
{
    // Clearing the caller's pointer makes a second call harmless; oferr is closed by moxlet_main
    // and passed here again by die.
    if (f) fclose(f);
    f = nullptr;
}

void die(int code)
{
    if (yyin_open && yyin) {
        fclose(yyin);
        yyin = nullptr;
        yyin_open = false;
        remove(out_file2.c_str());
    }
    close_file(oferr);
    close_file(ofp);
    close_file(obj);
    close_file(eee);
    close_file(lst);
    fflush(stdout);
    exit(code);
}

extern "C" int yywrap()
{
    // Tells the scanner that no further input follows the end of yyin.
    return 1;
}

int moxlet_main(int argc, char **argv)
{
    init(argc, argv);
    yyparse();
    wrap_up();
    int used = correctArray();
    // On targets with this flag the reported size is capped: 260 bytes used of 256 are shown as
    // 256.
    if (tgt->used_at_most_capacity && used > tgt->capacity) used = tgt->capacity;
    if (!firmware_only) {
        printf("Compiled successfully.\n");
        printf("Memory used = %i out of %i bytes.\n\n", used, tgt->capacity);
        fflush(stdout);
    }
    if (!syntax_only) program_MOXLET();
    if (firmware_only == 1) {
        MOXLET_firmware();
    } else if (report_pass) {
        fprintf(oferr, "PASS - Compiled successfully.\n");
        fprintf(oferr, "Memory used = %i out of %i bytes.\n", used, tgt->capacity);
        fflush(oferr);
    }
    // The displays run until a key is pressed, so the report is completed before they start.
    close_file(oferr);
    if (use_terminal > 2) MOXLET_terminal(device);
    else if (use_terminal > 0) MOXLET_debug(device);
    die(0);
}
