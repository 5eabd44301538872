#include "core/FormateurTexte.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "core/ChainesRessources.h"
#include "core/ExceptionsRTL.h"
#include "core/Listes.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {

namespace {

[[noreturn]] void ErreurConversion(const char* AModele, const String& ATexte) {
  throw EConvertError(platform::Utf16VersUtf8(FormaterTexte(platform::Utf8VersUtf16(AModele), {ATexte})));
}

constexpr char kEntierIncorrect[] = "'%s' n'est pas une valeur entière correcte";
constexpr char kFlottantIncorrect[] = "'%s' n'est pas une valeur en virgule flottante correcte";
constexpr char kGuidIncorrect[] = "'%s' n'est pas un GUID correct";

// The shortest decimal text with "." that reads back to the same value.
template <class T>
String TexteFlottant(T AValeur) {
  char tampon[64];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  return platform::Utf8VersUtf16(std::string_view(tampon, static_cast<size_t>(r.ptr - tampon)));
}

}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                                             bool AOwnedStream, const String& AEntete, IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur), FEntete(AEntete) {}

Integer TCustomFormateurTexte::WriteText(const String& ATexte) {
  if (ATexte.empty()) return 0;
  const std::string octets = EncoderTexte(GetStream()->Position() == 0 ? FEntete + ATexte : ATexte, FEncodage);
  const auto n = static_cast<int64_t>(octets.size());
  if (GetStream()->Write(octets.data(), n) != n) {
    if (FWithExceptions) throw EWriteError();
    return -1;
  }
  return static_cast<Integer>(n);
}

Integer TCustomFormateurTexte::ReadText(String& ATexte) {
  ATexte.clear();
  return 0;
}

Integer TCustomFormateurTexte::WriteBool(bool AValeur) { return WriteText(AValeur ? u"true" : u"false"); }

Integer TCustomFormateurTexte::ReadBool(bool& AValeur) {
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  if (t != u"true" && t != u"false") ErreurConversion("'%s' n'est pas une valeur booléenne", t);
  AValeur = t == u"true";
  return r;
}

Integer TCustomFormateurTexte::WriteChar(char16_t AValeur) { return WriteText(String(1, AValeur)); }

Integer TCustomFormateurTexte::ReadChar(char16_t& AValeur) {
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  if (t.size() != 1) ErreurConversion("L'expression \"%s\" n'a pas le nombre de caractères attendu.", t);
  AValeur = t[0];
  return r;
}

Integer TCustomFormateurTexte::EcrireEntier(Int64 AValeur) {
  return WriteText(platform::Utf8VersUtf16(std::to_string(AValeur)));
}

Integer TCustomFormateurTexte::EcrireEntier(uint64_t AValeur) {
  return WriteText(platform::Utf8VersUtf16(std::to_string(AValeur)));
}

Integer TCustomFormateurTexte::LireEntier(Int64 AMin, uint64_t AMax, Int64& ASigne, uint64_t& ANonSigne,
                                          bool& ANegatif) {
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  const std::string s = platform::Utf16VersUtf8(t);
  const char* fin = s.data() + s.size();
  ANegatif = !s.empty() && s[0] == '-';
  const auto lu = ANegatif ? std::from_chars(s.data(), fin, ASigne) : std::from_chars(s.data(), fin, ANonSigne);
  const bool dansBornes = ANegatif ? ASigne >= AMin : ANonSigne <= AMax;
  if (s.empty() || lu.ec != std::errc() || lu.ptr != fin || !dansBornes) ErreurConversion(kEntierIncorrect, t);
  return r;
}

template <class T>
Integer TCustomFormateurTexte::LireFlottant(T& AValeur) {
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  const std::string s = platform::Utf16VersUtf8(t);
  T v{};
  const auto lu = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || lu.ec != std::errc() || lu.ptr != s.data() + s.size()) ErreurConversion(kFlottantIncorrect, t);
  AValeur = v;
  return r;
}

Integer TCustomFormateurTexte::WriteSingle(float AValeur) { return WriteText(TexteFlottant(AValeur)); }
Integer TCustomFormateurTexte::ReadSingle(float& AValeur) { return LireFlottant(AValeur); }
Integer TCustomFormateurTexte::WriteDouble(double AValeur) { return WriteText(TexteFlottant(AValeur)); }
Integer TCustomFormateurTexte::ReadDouble(double& AValeur) { return LireFlottant(AValeur); }
Integer TCustomFormateurTexte::WriteExtended(long double AValeur) { return WriteText(TexteFlottant(AValeur)); }
Integer TCustomFormateurTexte::ReadExtended(long double& AValeur) { return LireFlottant(AValeur); }

Integer TCustomFormateurTexte::WriteTDateTime(TDateTime AValeur) {
  int a = 0, mo = 0, j = 0, h = 0, mi = 0, s = 0, ms = 0;
  platform::DecoderDate(AValeur, a, mo, j);
  platform::DecoderHeure(AValeur, h, mi, s, ms);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d", a, mo, j, h, mi, s);
  return WriteText(platform::Utf8VersUtf16(tampon));
}

// Date-times are written for the reader's eyes only.
Integer TCustomFormateurTexte::ReadTDateTime(TDateTime&) { return 0; }

Integer TCustomFormateurTexte::WriteGUID(const TGUID& AValeur) { return WriteText(AValeur.EnTexte16()); }

Integer TCustomFormateurTexte::ReadGUID(TGUID& AValeur) {
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  const auto g = TGUID::DepuisTexte(StringView(t));
  if (!g) ErreurConversion(kGuidIncorrect, t);
  AValeur = *g;
  return r;
}

Integer TCustomFormateurTexte::PrmWrite(const void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo || APtrTypeInfo->Genre != TTypeKind::tkEnumeration)
    return TCustomFormatter::PrmWrite(AValeur, APtrTypeInfo);
  const String nom = APtrTypeInfo->NomValeur(APtrTypeInfo->LireOrdinal(AValeur));
  if (nom.empty()) throw ERangeError("Erreur d'écriture dans le flux");
  return WriteText(nom);
}

Integer TCustomFormateurTexte::PrmRead(void* AValeur, const TDescriptionType* APtrTypeInfo) {
  if (!APtrTypeInfo || APtrTypeInfo->Genre != TTypeKind::tkEnumeration)
    return TCustomFormatter::PrmRead(AValeur, APtrTypeInfo);
  String t;
  const Integer r = ReadText(t);
  if (r < 0) return r;
  const auto v = APtrTypeInfo->ValeurDeNom(t);
  if (!v) throw ERangeError("Erreur de lecture du flux");
  APtrTypeInfo->EcrireOrdinal(AValeur, *v);
  return r;
}

}  // namespace core
