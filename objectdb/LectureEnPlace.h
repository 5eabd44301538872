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

class TLectureEnPlace {
 public:
  explicit TLectureEnPlace(core::IFormatter* AFormatter) {
    FFlux = AFormatter && !tCoupee ? AFormatter->FluxBrutUtf8() : nullptr;
    if (!FFlux) return;
    // The two streams in memory, told by their exact type, are asked
    // directly: a received command is read through four such readings, and
    // the stream's virtual calls cost more than the values they find.
    if (typeid(*FFlux) == typeid(core::TVueMemoire))
      Lier(static_cast<core::TVueMemoire&>(*FFlux), TGenre::Vue);
    else if (typeid(*FFlux) == typeid(core::TMemoryStream))
      Lier(static_cast<core::TMemoryStream&>(*FFlux), TGenre::Memoire);
    else
      Lier(*FFlux, TGenre::Autre);
  }

  // The same for a formatter whose stream, when it reads UTF-8, its caller
  // knows to be AFlux exactly: its type need not be told.
  TLectureEnPlace(core::IFormatter* AFormatter, core::TMemoryStream& AFlux) {
    FFlux = AFormatter && !tCoupee ? AFormatter->FluxBrutUtf8() : nullptr;
    if (FFlux == &AFlux)
      Lier(AFlux, TGenre::Memoire);
    else if (FFlux)
      Lier(*FFlux, TGenre::Autre);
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
  void Valider() {
    switch (FGenre) {
      case TGenre::Vue: static_cast<core::TVueMemoire*>(FFlux)->core::TVueMemoire::Seek(FPosition, kDebut); break;
      case TGenre::Memoire: static_cast<core::TMemoryStream*>(FFlux)->core::TMemoryStream::Seek(FPosition, kDebut); break;
      case TGenre::Autre: FFlux->SetPosition(FPosition); break;
    }
  }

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
  enum class TGenre : uint8_t { Autre, Vue, Memoire };
  static constexpr core::TOrigineFlux kDebut = core::TOrigineFlux::soFromBeginning;

  // F: the stream's exact type, whose functions are called without the
  // virtual call; TStream itself for any other stream.
  template <class F>
  void Lier(F& AFlux, TGenre AGenre) {
    FGenre = AGenre;
    if constexpr (std::is_same_v<F, core::TStream>) {
      FOctets = AFlux.Octets();
      if (!FOctets) return;
      FPosition = AFlux.Position();
      FTaille = AFlux.GetSize();
    } else {
      FOctets = AFlux.F::Octets();
      if (!FOctets) return;
      FPosition = AFlux.F::Seek(0, core::TOrigineFlux::soFromCurrent);
      FTaille = AFlux.F::GetSize();
    }
    if (FPosition > FTaille) FOctets = nullptr;
  }

  core::TStream* FFlux = nullptr;
  TGenre FGenre = TGenre::Autre;
  const uint8_t* FOctets = nullptr;
  int64_t FPosition = 0;
  int64_t FTaille = 0;
  static inline thread_local bool tCoupee = false;
};

}  // namespace objectdb
