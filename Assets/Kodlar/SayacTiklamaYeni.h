#pragma once
// A tap on one of the three boxes over the drum's front row shows that Name and speaks it.

#include "host/ScreenHost.h"
#include "names/Names.h"

namespace esma {

class SayacTiklamaYeni : public Component {
public:
    void Start() override;
    void sayactiklama();

    const names::Table& esmalar = names::board();
    Object* resim = nullptr;
    std::string esma;
    int kutuno = 0;
    std::string esmaindex;
};

}  // namespace esma
