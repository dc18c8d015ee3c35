#pragma once

// An ASCII letter or digit. Not std::isalnum, which takes the umlauts of a Latin-1 locale for
// letters too.
constexpr bool istBuchstabeOderZiffer(char zeichen) {
    return (zeichen >= '0' && zeichen <= '9') || (zeichen >= 'A' && zeichen <= 'Z') ||
           (zeichen >= 'a' && zeichen <= 'z');
}
