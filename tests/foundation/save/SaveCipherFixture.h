#pragma once
// A wallet record enciphered by the openssl command, not by our code:
//   printf '{"resouces":{"CoinToken":<"1234567890" 40 times>,"DiamondToken":7}}' > wallet.json
//   openssl enc -aes-256-cbc -K <hex of the key text> -iv <hex of the IV text> -base64 -A -in wallet.json
#include <string>

namespace lf {

inline constexpr const char* OpensslWalletText =
    "EBfpiW/TIkZ8av+zCnAJlhatY9abAPWbWWaaMRRd228iZXT3+kDHkiTMAkVM/s14BE2OjHtm235j+SbkAtHM9Gf9ZdgwF+11fhCUsOVKfLTfTK/"
    "AmObgVGuyMXgT+2uDwPV2xfyTMc/SAkr/9+2eYzipcJgitIOEc3L5oBJOSCSFbPyRMr8qRT7G2tfCgTMG6G4F+otot/11UWD5C8ocXC33TZgu1jd1"
    "6UYJ0aL5DG9mQh2GxGR74RLFPjNo7G3AZXdDRICNP07Szq6yNX6mzvyJOM9+8L9Gk4etB1ySpCG2DiQ8W4wte/8v+6ohRL0x1QC4s/eoTlQ/"
    "niSBEC/"
    "X/24wciIIySNDm4HwQCWmzQDnxlN6EeNX202CZUvSr51kxs+cULnWs5nj609BDULGieJJ8inA7ZSEZUB6oh4vDhbMquTiC5bcpr8PyKFn/"
    "2MxMsMaKQXjHaCH6DImj3rr8PBEGnDKtHA6ciMHLYOLgQbLLLPnnO4tA13kIsEMugFwW8AgLNpErCmpoCecIpoce4ae8qV4lXOnzKnflg0V0Qm2wyu"
    "M+"
    "jAZw910gkGXMRzPs3J3W4133mcN7MntgF698g==";

inline std::string FourHundredDigits() {
    std::string digits;
    for (int i = 0; i < 40; ++i) digits += "1234567890";
    return digits;
}

inline std::string WalletJson() {
    return "{\"resouces\":{\"CoinToken\":" + FourHundredDigits() + ",\"DiamondToken\":7}}";
}

}  // namespace lf
