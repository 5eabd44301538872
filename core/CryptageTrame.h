#pragma once
// TClassCryptageClientServeur: the enciphered frames of the binary protocol
// with the database server.
//
// Frame layout (integers little-endian):
//   offset  size    content
//   0       16      initial counter block (four random 32-bit values)
//   16      16      MD5 of the P plain bytes
//   32      4       total frame size T = P - (P mod 16) + 56
//   36      4       plain size P
//   40      T - 40  the P plain bytes, then 16 - (P mod 16) filler bytes (1 to
//                   16), enciphered as one AES-128-CTR stream
// The key is the MD5 of the UTF-16LE bytes of the key string. The counter is
// one 128-bit big-endian number incremented per block. With
// Genre_Cryptage_Aucun the part from offset 40 is in the clear.
//
// The digest covers the plain data only: the filler bytes are random, carry no
// meaning and are not authenticated (changing them goes unnoticed). The sizes
// and the counter block are covered indirectly: a change to them alters what
// is deciphered and so fails the digest when P > 0.
//
// A received frame is read only when its sizes fit what was received:
// 56 <= T <= bytes received and P < T - 40. Any other frame is refused
// (DimensionDuFluxResultat gives 0, TraiterLeFlux answers false, nothing is
// deciphered).
//
// One object processes any number of frames in turn, one thread at a time.
// Calling order: SetGenreCryptage, SetClef, SetAction, InitialiserFluxATraiter,
// DimensionDuFluxResultat, allocate that many bytes, TraiterLeFlux.
#include <vector>

#include "core/Types.h"
#include "platform/Crypto.h"

namespace core {

enum class TypeGenreCryptage { Genre_Cryptage_Aucun, Genre_Cryptage_AES };
enum class TypeActionCryptage { Action_Cryptage, Action_Decryptage };

class TClassCryptageClientServeur {
 public:
  static constexpr Cardinal kTailleEntete = 40;
  static constexpr Cardinal kTailleMinimale = 56;

  TClassCryptageClientServeur();

  TypeGenreCryptage GenreCryptage() const { return FGenreCryptage; }
  void SetGenreCryptage(TypeGenreCryptage AValeur) { FGenreCryptage = AValeur; }
  const String& Clef() const { return FClef; }
  void SetClef(const String& AValeur) { FClef = AValeur; }
  TypeActionCryptage Action() const { return FAction; }
  void SetAction(TypeActionCryptage AValeur) { FAction = AValeur; }

  // The input is not copied: it must outlive TraiterLeFlux.
  void InitialiserFluxATraiter(const Byte* AFlux, Cardinal ALongueur);
  // Size of the output the caller must provide; 0 for a refused frame.
  Cardinal DimensionDuFluxResultat();
  // Writes DimensionDuFluxResultat bytes into AFlux. Building always answers
  // true; reading answers whether the frame was accepted and its digest matches
  // (on a mismatch the output holds the deciphered bytes, to be discarded).
  bool TraiterLeFlux(Byte* AFlux);

  // Diagnostic round trips of random buffers; returns an HTML report.
  String SelfTest(Cardinal ALimitePourReallocationMemoire, Cardinal ANombreDeCryptageDecryptage,
                  Cardinal ALongueurDuFluxAleatoire, TypeGenreCryptage AGenreCryptage);

  Cardinal LongueurFluxCryptageDecryptage() const { return FLongueurFluxCryptageDecryptage; }
  size_t CapaciteFluxCryptageDecryptage() const { return FFluxCryptageDecryptage.capacity(); }
  Cardinal LimitePourReallocationMemoire() const { return FLimitePourReallocationMemoire; }
  void SetLimitePourReallocationMemoire(Cardinal AValeur) { FLimitePourReallocationMemoire = AValeur; }
  TDateTime TempsUtilisation() const { return FTempsUtilisation; }
  const platform::Bloc16& FluxMd5Reseau() const { return FFluxMd5Reseau; }
  const platform::Bloc16& FluxMd5Calcule() const { return FFluxMd5Calcule; }

 private:
  // Sizes of the recorded input frame, or false when they do not fit it.
  bool LireTailles(Cardinal& ATotal, Cardinal& APlain) const;
  void PreparerFluxDeTravail(Cardinal ALongueur);
  platform::Bloc16 CleAes() const;
  bool Crypter(Byte* ASortie);
  bool Decrypter(Byte* ASortie);

  TypeGenreCryptage FGenreCryptage = TypeGenreCryptage::Genre_Cryptage_AES;
  String FClef;
  TypeActionCryptage FAction = TypeActionCryptage::Action_Cryptage;
  platform::Bloc16 FFluxMd5Reseau{};
  platform::Bloc16 FFluxMd5Calcule{};
  platform::Bloc16 FFluxAleatoire{};
  std::vector<Byte> FFluxCryptageDecryptage;
  Cardinal FCompteurFluxCryptageDecryptage = 0;
  Cardinal FLongueurFluxCryptageDecryptage = 0;
  Cardinal FLimitePourReallocationMemoire = 50;
  const Byte* FFluxATraiter = nullptr;
  Cardinal FDimensionFluxATraiter = 0;
  Cardinal FDimensionFluxResultat = 0;
  TDateTime FTempsUtilisation = 0;
};

}  // namespace core
