#pragma once

// What a read of one of the league's files gives: the value read, and
// whether the file could be read at all. A missing file is readable (it
// reads as zeros, as an empty league or diary); a file that is there and
// cannot be read (a folder, a FIFO, a device, no permission) is not, and
// `value` then holds what a missing file would give. Every window and
// command that reads looks at `readable` before it shows or prints `value`.
template <class T> struct [[nodiscard]] ReadResult {
    T value{};
    bool readable = true;
};
