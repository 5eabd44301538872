#include "core/ChaineCourte.h"

#include "core/Serialisation.h"
#include "platform/Collation.h"
#include "platform/PagesCode.h"

namespace core {

String ChaineCourteVersChaine(Word ALongueur, const char16_t* ACaracteres, Integer ACapacite) {
  if (ALongueur > ACapacite)
    throw EChaineCourteInvalide("Une chaîne courte de taille " + std::to_string(ALongueur) +
                                " ne peut être traitée en tant que TypeChaineCourte" + std::to_string(ACapacite));
  return String(ACaracteres, ALongueur);
}

void ChaineVersChaineCourte(StringView AChaine, Word& ALongueur, char16_t* ACaracteres, Integer ACapacite) {
  const size_t n = std::min(AChaine.size(), static_cast<size_t>(ACapacite));
  ALongueur = static_cast<Word>(n);
  std::copy_n(AChaine.data(), n, ACaracteres);
  std::fill(ACaracteres + n, ACaracteres + ACapacite, u'\0');
}

String ChaineCourteAnsiVersChaine(Byte ALongueur, const char* ACaracteres, Integer ACapacite) {
  if (ALongueur > ACapacite)
    throw EChaineCourteInvalide("Une chaîne courte ANSI de taille " + std::to_string(ALongueur) +
                                " ne peut être traitée en tant que TypeChaineCourte" + std::to_string(ACapacite) +
                                "Ansi");
  return platform::DecoderPageCode(std::string_view(ACaracteres, ALongueur), platform::PageCode::Ansi1252);
}

void ChaineVersChaineCourteAnsi(StringView AChaine, Byte& ALongueur, char* ACaracteres, Integer ACapacite) {
  const std::string octets = platform::EncoderPageCode(AChaine, platform::PageCode::Ansi1252);
  const size_t n = std::min(octets.size(), static_cast<size_t>(ACapacite));
  ALongueur = static_cast<Byte>(n);
  std::copy_n(octets.data(), n, ACaracteres);
  std::fill(ACaracteres + n, ACaracteres + ACapacite, '\0');
}

String ChaineCourteSansControle(Word ALongueur, const char16_t* ACaracteres, Integer ACapacite) {
  return String(ACaracteres, std::min<size_t>(ALongueur, static_cast<size_t>(ACapacite)));
}

String ChaineCourteAnsiSansControle(Byte ALongueur, const char* ACaracteres, Integer ACapacite) {
  return platform::DecoderPageCode(std::string_view(ACaracteres, std::min<size_t>(ALongueur, static_cast<size_t>(ACapacite))),
                                   platform::PageCode::Ansi1252);
}

String ShortStringVersChaine(std::string_view AShortString) {
  if (AShortString.empty()) return String();
  const size_t n = std::min<size_t>(static_cast<uint8_t>(AShortString[0]), AShortString.size() - 1);
  return platform::DecoderPageCode(AShortString.substr(1, n), platform::PageCode::Ansi1252);
}

Integer TAuxSerializerChaineCourte::Serialiser(TypeModeSerialisation AMode, Word& ALongueur, char16_t* ACaracteres,
                                              Integer ACapacite, IFormatter& AFormatter) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormatter.WriteString(ChaineCourteSansControle(ALongueur, ACaracteres, ACapacite));
  String texte;
  const Integer r = AFormatter.ReadString(texte);
  ChaineVersChaineCourte(texte, ALongueur, ACaracteres, ACapacite);
  return r;
}

Integer TAuxSerializerChaineCourte::SerialiserAnsi(TypeModeSerialisation AMode, Byte& ALongueur, char* ACaracteres,
                                                  Integer ACapacite, IFormatter& AFormatter) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormatter.WriteString(ChaineCourteAnsiSansControle(ALongueur, ACaracteres, ACapacite));
  String texte;
  const Integer r = AFormatter.ReadString(texte);
  ChaineVersChaineCourteAnsi(texte, ALongueur, ACaracteres, ACapacite);
  return r;
}

namespace detail {
TDescriptionType DescriptionChaineCourte(Integer ACapacite, bool AAnsi, Integer ATaille) {
  const std::string nom = "TypeChaineCourte" + std::to_string(ACapacite) + (AAnsi ? "Ansi" : "");
  TDescriptionType d = description::Record(nom.c_str(), ATaille);
  d.Champs.push_back({u"FLongueur", AAnsi ? DescriptionSiConnue<Byte>() : DescriptionSiConnue<Word>(), 0});
  d.Champs.push_back({u"FCaracteres", nullptr, AAnsi ? 1 : 2});
  return d;
}
}  // namespace detail

int TComparerChaineCourte::ComparerTextes(StringView a, StringView b) { return platform::ComparerSansCasse(a, b); }

}  // namespace core
