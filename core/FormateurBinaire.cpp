#include "core/FormateurBinaire.h"

#include <bit>
#include <cstring>
#include <limits>

#include "core/Listes.h"
#include "platform/Texte.h"

namespace core {

static_assert(std::endian::native == std::endian::little, "the stored formats are little-endian");
static_assert(sizeof(TGUID) == 16, "GUIDs are stored as 16 bytes");
static_assert(std::numeric_limits<long double>::digits == 64, "Extended is the x87 80-bit format");

namespace {

std::string Format1(const char* AModele, const String& A1) {
  std::string r(AModele);
  const size_t p = r.find("%s");
  if (p != std::string::npos) r.replace(p, 2, platform::Utf16VersUtf8(A1));
  return r;
}

[[noreturn]] void ErreurEtendueEcriture() { throw ERangeError("Erreur d'écriture dans le flux"); }
[[noreturn]] void ErreurEtendueLecture() { throw ERangeError("Erreur de lecture du flux"); }

// Smallest number of bytes an element of this type takes on a stream (so a
// count read can be checked against what remains).
Integer TailleMinimale(const TDescriptionType* t) {
  if (!t) return 1;
  if (t->Genre == TTypeKind::tkFloat &&
      (t->SousTypeFlottant == TFloatType::ftComp || t->SousTypeFlottant == TFloatType::ftCurr))
    return 0;
  return 1;
}

}  // namespace

TBinaryFormatter::TBinaryFormatter(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                   IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur) {}

bool TBinaryFormatter::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IBinaryFormatter>(this, AIID, AObjet) || TCustomFormatter::GetInterfacePropre(AIID, AObjet);
}

Integer TBinaryFormatter::EchecLecture() {
  if (FWithExceptions) throw EReadError();
  return -1;
}

Integer TBinaryFormatter::EchecEcriture() {
  if (FWithExceptions) throw EWriteError();
  return -1;
}

Integer TBinaryFormatter::WriteRaw(const void* AValeur, Integer ATaille) {
  if (ATaille <= 0) return ATaille < 0 ? EchecEcriture() : 0;
  if (GetStream()->Write(AValeur, ATaille) != ATaille) return EchecEcriture();
  return ATaille;
}

Integer TBinaryFormatter::ReadRaw(void* AValeur, Integer ATaille) {
  if (ATaille <= 0) return ATaille < 0 ? EchecLecture() : 0;
  if (GetStream()->Read(AValeur, ATaille) != ATaille) return EchecLecture();
  return ATaille;
}

Integer TBinaryFormatter::WriteBool(bool AValeur) {
  const Byte b = AValeur ? 1 : 0;
  return WriteBuffer(&b, 1);
}

Integer TBinaryFormatter::ReadBool(bool& AValeur) {
  Byte b = 0;
  const Integer r = ReadBuffer(&b, 1);
  if (r >= 0) AValeur = b != 0;
  return r;
}

Integer TBinaryFormatter::WriteExtended(long double AValeur) {
  uint8_t octets[10];
  std::memcpy(octets, &AValeur, 10);  // 64-bit significand, then sign and exponent
  return WriteBuffer(octets, 10);
}

Integer TBinaryFormatter::ReadExtended(long double& AValeur) {
  uint8_t octets[10];
  const Integer r = ReadBuffer(octets, 10);
  if (r >= 0) {
    long double v = 0;
    std::memcpy(&v, octets, 10);
    AValeur = v;
  }
  return r;
}

Integer TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
  const auto octets = AValeur.Octets();
  return WriteBuffer(octets.data(), 16);
}

Integer TBinaryFormatter::ReadGUID(TGUID& AValeur) {
  uint8_t octets[16];
  const Integer r = ReadBuffer(octets, 16);
  if (r >= 0) AValeur = TGUID::DepuisOctets(octets);
  return r;
}

Integer TBinaryFormatter::WriteString(const String& AValeur) {
  EncoderTexteDans(AValeur, FEncodage, FTamponTexte);
  if (FTamponTexte.size() > static_cast<size_t>(std::numeric_limits<Integer>::max())) return EchecEcriture();
  const auto n = static_cast<Integer>(FTamponTexte.size());
  if (WriteRaw(&n, 4) < 0) return -1;
  if (n == 0) return 4;
  if (WriteRaw(FTamponTexte.data(), n) < 0) return -1;
  return 4 + n;
}

Integer TBinaryFormatter::LireLongueur(Integer& AResultat) {
  Integer n = 0;
  if (ReadRaw(&n, 4) < 0) return -1;
  if (n <= 0) {
    AResultat = 0;
    return 0;
  }
  // Checked before anything is allocated: a corrupt count cannot make us
  // reserve more than the stream holds.
  if (n > GetStream()->Restant()) {
    GetStream()->Seek(0, TOrigineFlux::soFromEnd);
    return EchecLecture();
  }
  AResultat = n;
  return n;
}

Integer TBinaryFormatter::ReadString(String& AValeur) {
  AValeur.clear();
  Integer n = 0;
  if (LireLongueur(n) < 0) return -1;
  if (n == 0) return 4;
  if (LireTexteEnPlace(n, AValeur)) return 4 + n;
  FTamponTexte.resize(static_cast<size_t>(n));
  if (ReadRaw(FTamponTexte.data(), n) < 0) return -1;
  AValeur = DecoderTexte(reinterpret_cast<const uint8_t*>(FTamponTexte.data()), FTamponTexte.size(), FEncodage);
  return 4 + n;
}

// The fast path of ReadString. Received orders are mostly names and short
// texts in UTF-8 over a buffer in memory: widened from the buffer into the
// caller's string, which keeps its capacity, with no copy into the formatter's
// buffer and no new string. Any other stream or encoding, or a subclass
// that codes its values otherwise, takes the copy.
bool TBinaryFormatter::LireTexteEnPlace(Integer ATaille, String& AValeur) {
  TStream* flux = FluxBrutUtf8();
  const uint8_t* octets = flux ? flux->Octets() : nullptr;
  if (!octets) return false;
  const int64_t p = flux->Position();  // ATaille was checked against what remains
  platform::Utf8VersUtf16Dans(std::string_view(reinterpret_cast<const char*>(octets + p), static_cast<size_t>(ATaille)),
                              AValeur);
  flux->SetPosition(p + ATaille);
  return true;
}

Integer TBinaryFormatter::WriteStream(TStream& AValeur) {
  const int64_t taille64 = AValeur.GetSize();
  const auto taille = static_cast<Integer>(static_cast<uint32_t>(taille64));  // its low 32 bits
  if (WriteRaw(&taille, 4) < 0) return -1;
  if (taille < 1) return 4;
  if (auto* m = dynamic_cast<TMemoryStream*>(&AValeur)) {
    if (WriteRaw(m->Memory(), taille) < 0) return -1;
    return 4 + taille;
  }
  AValeur.SetPosition(0);
  if (GetStream()->CopyFrom(AValeur, taille) != taille) return EchecEcriture();
  return 4 + taille;
}

bool TBinaryFormatter::ReadStreamEnPlace(const uint8_t*& AOctets, Integer& ATaille) {
  AOctets = nullptr;
  ATaille = 0;
  if (!GetStream()->Octets()) return false;
  Integer n = 0;
  if (LireLongueur(n) <= 0) return true;
  TStream* source = GetStream();
  const int64_t p = source->Position();
  AOctets = source->Octets() + p;
  ATaille = n;
  source->SetPosition(p + n);
  return true;
}

Integer TBinaryFormatter::ReadStream(TStream& AValeur) {
  Integer n = 0;
  if (LireLongueur(n) < 0) return -1;
  if (n == 0) return 4;
  TStream* source = GetStream();
  if (const uint8_t* octets = source->Octets()) {
    // Straight from the bytes of a stream in memory (a received buffer
    // included), without the copy loop's stack buffer.
    const int64_t p = source->Position();
    if (AValeur.Write(octets + p, n) != n) return EchecLecture();
    source->SetPosition(p + n);
    return 4 + n;
  }
  if (AValeur.CopyFrom(*source, n) != n) return EchecLecture();
  return 4 + n;
}

Integer TBinaryFormatter::PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo) return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
  const TDescriptionType& t = *APtrTypeInfo;
  switch (t.Genre) {
    case TTypeKind::tkEnumeration: {
      const bool nonSigne = t.SousTypeOrdinal == TOrdType::otUByte || t.SousTypeOrdinal == TOrdType::otUWord ||
                            t.SousTypeOrdinal == TOrdType::otULong;
      const Cardinal v = nonSigne ? static_cast<Cardinal>(t.LireOrdinal(AValeur)) : 0;
      if (FWithExceptions && (v < static_cast<Cardinal>(t.Min) || v > static_cast<Cardinal>(t.Max)))
        ErreurEtendueEcriture();
      return WriteCardinal(v);
    }
    case TTypeKind::tkSet: {
      if (!t.VersImage || t.TailleImage <= 0) break;
      std::vector<uint8_t> image(static_cast<size_t>(t.TailleImage));
      t.VersImage(AValeur, image.data());
      if (FWithExceptions) {
        const int bas = static_cast<int>(t.Min % 8), haut = static_cast<int>(t.Max % 8);
        if ((image.front() & ((1u << bas) - 1)) != 0 || (image.back() & ~((2u << haut) - 1) & 0xFF) != 0)
          ErreurEtendueEcriture();
      }
      return WriteBuffer(image.data(), t.TailleImage);
    }
    case TTypeKind::tkDynArray: {
      if (!t.TypeElement)
        throw EGenreNonGere(
            Format1("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution", t.Nom));
      const size_t n = t.NombreDyn(AValeur);
      Integer total = WriteInteger(static_cast<Integer>(n));
      if (total < 0) return -1;
      auto* tableau = const_cast<void*>(AValeur);
      for (size_t i = 0; i < n; ++i) {
        const Integer r = PrmWrite(t.ElementDyn(tableau, i), t.TypeElement);
        if (r < 0) return -1;
        total += r;
      }
      return total;
    }
    default:
      break;
  }
  return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
}

Integer TBinaryFormatter::PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo) return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
  const TDescriptionType& t = *APtrTypeInfo;
  switch (t.Genre) {
    case TTypeKind::tkEnumeration: {
      Cardinal v = 0;
      const Integer r = ReadCardinal(v);
      if (r > 0) {
        // A value outside the type is damage, whatever WithExceptions says.
        if (v < static_cast<Cardinal>(t.Min) || v > static_cast<Cardinal>(t.Max)) ErreurEtendueLecture();
        t.EcrireOrdinal(AValeur, v);
      }
      return r;
    }
    case TTypeKind::tkSet: {
      if (!t.DepuisImage || t.TailleImage <= 0) break;
      std::vector<uint8_t> image(static_cast<size_t>(t.TailleImage));
      const Integer r = ReadBuffer(image.data(), t.TailleImage);
      if (r > 0) {
        const int bas = static_cast<int>(t.Min % 8), haut = static_cast<int>(t.Max % 8);
        if ((image.front() & ((1u << bas) - 1)) != 0 || (image.back() & ~((2u << haut) - 1) & 0xFF) != 0)
          ErreurEtendueLecture();
        t.DepuisImage(AValeur, image.data());
      }
      return r;
    }
    case TTypeKind::tkDynArray: {
      if (!t.TypeElement)
        throw EGenreNonGere(
            Format1("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution", t.Nom));
      Integer n = 0;
      Integer total = ReadInteger(n);
      if (total < 0) return -1;
      if (n < 0) ErreurEtendueLecture();
      // Every element takes at least one byte: a count beyond what remains
      // is damage, refused before the array is sized.
      if (TailleMinimale(t.TypeElement) > 0 && n > GetStream()->Restant()) return EchecLecture();
      t.RedimensionnerDyn(AValeur, 0);
      t.RedimensionnerDyn(AValeur, static_cast<size_t>(n));
      for (Integer i = 0; i < n; ++i) {
        const Integer r = PrmRead(t.ElementDyn(AValeur, static_cast<size_t>(i)), t.TypeElement);
        if (r < 0) return -1;
        total += r;
      }
      return total;
    }
    default:
      break;
  }
  return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
}

// ---- TBinaryFormatterWithSize ----

TStream* TBinaryFormatterWithSize::GetStream() {
  return FIndiceTampon > 0 ? FTampons[static_cast<size_t>(FIndiceTampon - 1)].get() : FStream;
}

Integer TBinaryFormatterWithSize::WriteBuffer(const void* AValeur, Integer ATaille) {
  if (WriteRaw(&ATaille, 4) < 0) return -1;
  if (WriteRaw(AValeur, ATaille) < 0) return -1;
  return 4 + ATaille;
}

Integer TBinaryFormatterWithSize::ReadBuffer(void* AValeur, Integer ATaille) {
  Integer taille = 0;
  if (ReadRaw(&taille, 4) < 0) return -1;
  if (taille == ATaille) {
    if (ReadRaw(AValeur, ATaille) < 0) return -1;
    return 4 + ATaille;
  }
  if (FWithExceptions) throw EReadError();
  // A value whose width changed between versions: step over it.
  if (taille > 0) {
    TStream* s = GetStream();
    const int64_t saut = std::min<int64_t>(taille, s->Restant());
    s->Seek(saut, TOrigineFlux::soFromCurrent);
  }
  return -1;
}

TMemoryStream& TBinaryFormatterWithSize::TamponSuivant() {
  const auto profondeur = static_cast<size_t>(FIndiceTampon);
  if (profondeur == FTampons.size()) FTampons.push_back(std::make_unique<TMemoryStream>());
  TMemoryStream& t = *FTampons[profondeur];
  t.Clear();
  return t;
}

Integer TBinaryFormatterWithSize::WriteStartingBlock(const String&) {
  TamponSuivant();
  ++FIndiceTampon;
  return 0;
}

Integer TBinaryFormatterWithSize::WriteEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  TMemoryStream& tampon = *FTampons[static_cast<size_t>(FIndiceTampon - 1)];
  --FIndiceTampon;
  return WriteStream(tampon);
}

Integer TBinaryFormatterWithSize::ReadStartingBlock(const String&) {
  TMemoryStream& tampon = TamponSuivant();
  const Integer r = ReadStream(tampon);
  if (r < 0) return -1;
  ++FIndiceTampon;
  tampon.SetPosition(0);
  return r;
}

Integer TBinaryFormatterWithSize::ReadEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  --FIndiceTampon;
  return 0;
}

}  // namespace core
