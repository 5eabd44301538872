#pragma once
// New mutable function-local statics, in every place a function body holds
// one.
#include <functional>
#include <string>
#include <vector>

#include "platform/ContexteProcessus.h"

namespace fautes {

inline int& Compteur() {
  static int fautiveSimple = 0;
  return fautiveSimple;
}

inline std::vector<int>& Cache() {
  thread_local std::vector<int> fautiveLocale;
  return fautiveLocale;
}

inline const auto GRappel = [](int a) {
  static std::function<int(int)> fautiveLambda;
  return fautiveLambda ? fautiveLambda(a) : a;
};

class TFautive {
 public:
  TFautive() : FA{1}, FB(2) {
    static int fautiveConstructeur = 0;
    ++fautiveConstructeur;
  }
  TFautive& operator=(const TFautive&) {
    static std::string* fautiveOperateur = nullptr;
    (void)fautiveOperateur;
    return *this;
  }
  explicit TFautive(int) : FA(1), FB{2} {
    static int fautiveInitAccolades = 0;
    ++fautiveInitAccolades;
  }
  auto Suivant() -> int {
    if (FA > 0) {
      static std::vector<int> fautiveBloc{1, 2};
      return fautiveBloc.front();
    }
    return FB;
  }

 private:
  int FA;
  int FB;
};

template <class T>
T& Gabarit() {
  static T fautiveGabarit{};
  return fautiveGabarit;
}

namespace detail {
inline int kUn = 1;
}  // namespace detail

inline int& ApresEspace() {
  static int fautiveApresEspace = detail::kUn;
  return fautiveApresEspace;
}

inline unsigned char* Tampon() {
  alignas(int) static unsigned char fautiveAlignee[sizeof(int)];
  return fautiveAlignee;
}

// The reset it registers is another's: the static itself is not reset.
inline int& MalRemis() {
  static int fautiveMalRemise = 0;
  static const platform::EnregistrementEtat enregistrement("fautes.MalRemis", [] {});
  return fautiveMalRemise;
}

// Both keywords: one static.
inline int& Double() {
  static thread_local int fautiveDouble = 0;
  return fautiveDouble;
}

extern "C" {
inline int kDeux = 2;
}

inline int& ApresExterne() {
  static int fautiveApresExterne = kDeux;
  return fautiveApresExterne;
}

// The allowlist admits this declaration once in this file.
inline int Premiere() {
  static int admise = 0;
  return ++admise;
}
inline int Seconde() {
  static int admise = 0;
  return ++admise;
}

}  // namespace fautes
