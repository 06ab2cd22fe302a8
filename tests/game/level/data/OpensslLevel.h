#pragma once
// openssl-level.json as make-level-string.sh wrote it with the gzip and openssl commands: a level string made
// outside the game, which the game must read.
#include <string>

namespace lf {

inline const std::string kOpensslLevel =
    "Ijr1zZgoETxtch7jHn5qSO_73l2PIWCUwAWVRxqZympB8Oa9BcVNO__N9Jtq74fAwTwciTt9Y3rUJqDMQzxjK3G77dsNe1sTDQO425otinjx"
    "JESXkOim143gwvi_hh0G4kLRvogzUmw2p0UNyf2DUxfSui7LID5-qz2mzK2_hDV_bItqFoZGZIvWqWibD4iLNaFb_n1e9qy9nYBXk0VOAtMOnC"
    "SsiXcISSSR8OaBS_ZACRJf95cGtHAa0eu48qSom3N7I_wKZvxexcd1g0eDNH72Bw_I7vTMXtAkekn5fo8SSynPfEkdn4IgzyEhMXRs7LKyImov"
    "s0RMkulFW7O8rPJWS6u0jPlJ3R5ce34WmxBcFTHSTaG0XcxVTBjH2b9NXPierVLm5Yt6f76Ngajc8DRdCfF49IMqHfpgu9DkENHVNbkkfjhVyv"
    "Pr23tnSRfbvgVsCjJEAhfi47MiLkcwHWkLIhGuD2Nl3-6Ntk-rKWr0mEnrLFKWj25GbWj3Std8ffm3A0F97Hn-6tjbnlB2-ViF_weBkWDnZaY-"
    "dlXLzD2KNSGpLPe1UWfBSmkA3KWaKtR26509WewYAECLGTfOeSFwq4DA-ilRW22z8YOlmrOt9AjSRy5ZbdMWU0K7jsmPUSpiVPsVf1YUk_oOUlS"
    "6Sf0_vej5FlVklOekL3yB7pFfJMj4F-W_t-BfgB8LPkqlGogXpcnsK8CBueP2TypQtZ5EGU752n2Qmpo0ElqftN8";

}  // namespace lf
