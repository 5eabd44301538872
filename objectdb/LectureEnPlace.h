#pragma once
// Plain values of a received order read straight from the bytes of the
// buffer it came in, as the plain binary formatter in UTF-8 reads them
// (little-endian fixed-size values, Bool as one byte, counted byte runs as
// Int32 N then N bytes, nothing for N <= 0), without its virtual calls per
// value. A received command is a handful of such values; read through the
// formatter they cost more than the change they carry.
//
// Only for a formatter whose FluxBrutUtf8 is a stream in memory. A read that
// does not fit answers false; the caller then leaves the stream where it
// was (nothing is consumed before Valider) and takes the formatter's path,
// which reports the failure as it always does.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/Flux.h"
#include "core/Serialisation.h"

namespace objectdb {

// A stream's bytes, size and position, its exact type told once: the two
// streams in memory are then asked without their virtual calls, which
// readers of many small values in a row pay more for than for the values.
// Any other stream is asked the usual way.
class TAccesFlux {
 public:
  explicit TAccesFlux(core::TStream* AFlux = nullptr) : FFlux(AFlux) {
    if (!FFlux) return;
    // The type descriptions' addresses first: one object each in the
    // program, so equal addresses are the same type, where the comparison
    // of two types that differ compares their names.
    const std::type_info& t = typeid(*FFlux);
    if (&t == &typeid(core::TMemoryStream)) FGenre = TGenre::Memoire;
    else if (&t == &typeid(core::TVueMemoire)) FGenre = TGenre::Vue;
    else if (t == typeid(core::TMemoryStream)) FGenre = TGenre::Memoire;
    else if (t == typeid(core::TVueMemoire)) FGenre = TGenre::Vue;
  }
  // A stream its caller knows to be a TMemoryStream exactly.
  static TAccesFlux Memoire(core::TMemoryStream& AFlux) {
    TAccesFlux a;
    a.FFlux = &AFlux;
    a.FGenre = TGenre::Memoire;
    return a;
  }

  core::TStream* Flux() const { return FFlux; }
  // The stream when it is a TMemoryStream exactly (null otherwise).
  core::TMemoryStream* EnMemoire() const {
    return FGenre == TGenre::Memoire ? &Comme<core::TMemoryStream>() : nullptr;
  }
  const uint8_t* Octets() const {
    switch (FGenre) {
      case TGenre::Memoire: return Comme<core::TMemoryStream>().core::TMemoryStream::Octets();
      case TGenre::Vue: return Comme<core::TVueMemoire>().core::TVueMemoire::Octets();
      case TGenre::Autre: break;
    }
    return FFlux->Octets();
  }
  int64_t Taille() const {
    switch (FGenre) {
      case TGenre::Memoire: return Comme<core::TMemoryStream>().core::TMemoryStream::GetSize();
      case TGenre::Vue: return Comme<core::TVueMemoire>().core::TVueMemoire::GetSize();
      case TGenre::Autre: break;
    }
    return FFlux->GetSize();
  }
  // Each with its origin written out, so that a stream in memory is asked
  // in line: through one seek taking the origin, a record's two moves cost
  // more than reading it.
  int64_t Position() const {
    constexpr auto courante = core::TOrigineFlux::soFromCurrent;
    switch (FGenre) {
      case TGenre::Memoire: return Comme<core::TMemoryStream>().core::TMemoryStream::Seek(0, courante);
      case TGenre::Vue: return Comme<core::TVueMemoire>().core::TVueMemoire::Seek(0, courante);
      case TGenre::Autre: break;
    }
    return FFlux->Seek(0, courante);
  }
  void SetPosition(int64_t APosition) const {
    constexpr auto debut = core::TOrigineFlux::soFromBeginning;
    switch (FGenre) {
      case TGenre::Memoire: Comme<core::TMemoryStream>().core::TMemoryStream::Seek(APosition, debut); return;
      case TGenre::Vue: Comme<core::TVueMemoire>().core::TVueMemoire::Seek(APosition, debut); return;
      case TGenre::Autre: break;
    }
    FFlux->Seek(APosition, debut);
  }

 private:
  enum class TGenre : uint8_t { Autre, Vue, Memoire };
  template <class F>
  F& Comme() const {
    return static_cast<F&>(*FFlux);
  }
  core::TStream* FFlux = nullptr;
  TGenre FGenre = TGenre::Autre;
};

class TLectureEnPlace {
 public:
  explicit TLectureEnPlace(core::IFormatter* AFormatter)
      : FAcces(AFormatter && !tCoupee ? AFormatter->FluxBrutUtf8() : nullptr) {
    Lier();
  }

  // The same for a formatter whose stream, when it reads UTF-8, its caller
  // knows to be AFlux exactly: its type need not be told.
  TLectureEnPlace(core::IFormatter* AFormatter, core::TMemoryStream& AFlux) {
    core::TStream* flux = AFormatter && !tCoupee ? AFormatter->FluxBrutUtf8() : nullptr;
    FAcces = flux == &AFlux ? TAccesFlux::Memoire(AFlux) : TAccesFlux(flux);
    Lier();
  }

  bool Valide() const { return FOctets != nullptr; }

  template <class T>
  bool Valeur(T& AValeur) {
    if (!FOctets || FTaille - FPosition < static_cast<int64_t>(sizeof(T))) return false;
    std::memcpy(&AValeur, FOctets + FPosition, sizeof(T));
    FPosition += static_cast<int64_t>(sizeof(T));
    return true;
  }

  bool Booleen(bool& AValeur) {
    uint8_t b = 0;
    if (!Valeur(b)) return false;
    AValeur = b != 0;
    return true;
  }

  // A counted run as ReadString and ReadStream take it; empty for N <= 0.
  bool Bloc(std::string_view& AValeur) {
    int32_t n = 0;
    if (!Valeur(n)) return false;
    if (n <= 0) {
      AValeur = {};
      return true;
    }
    if (n > FTaille - FPosition) return false;
    AValeur = {reinterpret_cast<const char*>(FOctets + FPosition), static_cast<size_t>(n)};
    FPosition += n;
    return true;
  }

  // Moves the stream past what was read.
  void Valider() { FAcces.SetPosition(FPosition); }

  // While one lives on a thread, every read there takes the formatter's
  // path: the tests hold both paths to the same results with it.
  class TCoupure {
   public:
    TCoupure() : FAvant(tCoupee) { tCoupee = true; }
    ~TCoupure() { tCoupee = FAvant; }
    TCoupure(const TCoupure&) = delete;
    TCoupure& operator=(const TCoupure&) = delete;

   private:
    bool FAvant;
  };

 private:
  void Lier() {
    if (!FAcces.Flux()) return;
    FOctets = FAcces.Octets();
    if (!FOctets) return;
    FPosition = FAcces.Position();
    FTaille = FAcces.Taille();
    if (FPosition > FTaille) FOctets = nullptr;
  }

  TAccesFlux FAcces;
  const uint8_t* FOctets = nullptr;
  int64_t FPosition = 0;
  int64_t FTaille = 0;
  static inline thread_local bool tCoupee = false;
};

}  // namespace objectdb
