#pragma once
// The main menu's progress entry says how many Names are due today ("Ilerleme · 7"), so the
// learner sees from the menu that the review is waiting; with none due it is the bare title.

#include "host/ScreenHost.h"

namespace esma {

class TekrarSayaci : public Component {
public:
    void Start() override;

    Object* baslik = nullptr;  // the entry's title; {0} the title, {1} the count in "AnaMenu.progressDue"
};

}  // namespace esma
