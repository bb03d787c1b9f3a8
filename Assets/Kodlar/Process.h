#pragma once
// The app's process-wide values: what lives from launch to quit and is not kept in the store.
// One object, made anew for each process (and for the runner's restart); `expect value`
// reads each under the name of the component that owns it ("SwitchHandler.ses").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace esma {

struct Process {
    bool ses = true;            // SwitchHandler.ses: Names are spoken
    bool slaytEfekti = true;    // SwitchHandler.efekt: the slideshow plays the board's particles
    bool dokunmaEfekti = true;  // SwitchHandlerEfekt.efekt: the tap effect's switch
    int aktifsatir = 1;         // SayacDonmeYeni.aktifsatir: the drum's row in front, 1 to 33
    bool secmedenmi = false;    // EsmaSecmeKodu.secmedenmi: a choice was just confirmed on the picker
    std::optional<std::string> esmaisim;  // EsmaSecmeKodu.esmaisim: the picture of the Name last tapped
    std::vector<std::string> tekrarListesi;  // TestCevabi.tekrarListesi: a test's missed Names, for the review
    // Alistirma.tohum: the seed of the next practice round, which moves on by one with each round
    // (--seed, a script's `seed`); none: every round at random.
    std::optional<std::uint64_t> alistirmaTohumu;
    bool alistirmaTestten = false;  // Alistirma.testten: the practice was opened from the tests menu, and goes back to it
};

// This process's values.
Process& process();

}  // namespace esma
