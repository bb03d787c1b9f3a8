#pragma once
// The counter drum. The row in front outlives the drum's screen: the menus set it back to 1.

#include "host/ScreenHost.h"

namespace esma {

class SayacDonmeYeni : public Component {
public:
    static inline int aktifsatir = 1;   // the row in front, 1 to 33
    static inline float rotY = 0;       // this drag frame's turn, radians

    static void startProcess() {
        aktifsatir = 1;
        rotY = 0;
    }
};

}  // namespace esma
