#include "core/FormateurXml.h"

#include "core/ChainesRessources.h"
#include "core/Entites.h"
#include "platform/Texte.h"

namespace core {

namespace {

const TRessourceChaine RS_ErreurBalancementXml = DeclarerRessourceChaine(
    {kModuleProgramme, 61004, u"FormateurXml_RS_ErreurBalancementXml",
     u"Des balises XML ouvrantes et fermantes ne concordent pas."});
const TRessourceChaine RS_TypeNoeudInattendu = DeclarerRessourceChaine(
    {kModuleProgramme, 61005, u"FormateurXml_RS_TypeNoeudInattendu", u"Type de noeud inattendu"});
const TRessourceChaine RS_XmlMalForme =
    DeclarerRessourceChaine({kModuleProgramme, 61006, u"FormateurXml_RS_XmlMalForme", u"XML mal form\u00E9"});

[[noreturn]] void Lever(const TRessourceChaine& AMessage) {
  throw EFormateurXml(platform::Utf16VersUtf8(ChargerChaine(AMessage)));
}

constexpr char16_t kEnteteXml[] = u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

}  // namespace

TFormateurXml::TFormateurXml(bool AAvecExceptions, TStream* AStream, bool AOwnedStream)
    : TCustomFormateurTexte(TEncodage::Utf8, AAvecExceptions, AStream, AOwnedStream, kEnteteXml) {}

Integer TFormateurXml::WriteString(const String& AValeur) { return WriteText(EchapperTexteXml(AValeur, false)); }

Integer TFormateurXml::ReadString(String& AValeur) { return ReadText(AValeur); }

Integer TFormateurXml::WriteStartingBlock(const String& ANom) {
  const Integer r = WriteText(u"<" + ANom + u">");
  FBalisesAFermer.push_back(ANom);
  return r;
}

Integer TFormateurXml::WriteEndingBlock() {
  if (FBalisesAFermer.empty()) Lever(RS_ErreurBalancementXml);
  const String nom = std::move(FBalisesAFermer.back());
  FBalisesAFermer.pop_back();
  return WriteText(u"</" + nom + u">");
}

void TFormateurXml::AnalyserSiNecessaire() {
  TStream* flux = GetStream();
  if (flux->Position() != 0) return;
  std::string octets(static_cast<size_t>(flux->GetSize()), '\0');
  octets.resize(static_cast<size_t>(flux->Read(octets.data(), static_cast<int64_t>(octets.size()))));
  if (octets.rfind("\xEF\xBB\xBF", 0) == 0) octets.erase(0, 3);
  auto document = std::make_unique<platform::DocumentXml>();
  if (!document->ChargerUtf8(octets).Ok) Lever(RS_XmlMalForme);
  FListeNoeud = document->Racine().SelectionnerNoeuds(u"//*|//text()");
  FDocument = std::move(document);
  FIndiceNoeud = 0;
}

Integer TFormateurXml::ReadStartingBlock(const String& ANom) {
  AnalyserSiNecessaire();
  const auto i = static_cast<size_t>(FIndiceNoeud);
  if (i >= FListeNoeud.size() || FListeNoeud[i].EstTexte() || FListeNoeud[i].Nom() != ANom)
    Lever(RS_TypeNoeudInattendu);
  ++FIndiceNoeud;
  return 0;
}

Integer TFormateurXml::ReadText(String& ATexte) {
  AnalyserSiNecessaire();
  ATexte.clear();
  const auto i = static_cast<size_t>(FIndiceNoeud);
  if (i < FListeNoeud.size() && FListeNoeud[i].EstTexte()) {
    ATexte = FListeNoeud[i].Valeur();
    ++FIndiceNoeud;
  }
  return 0;
}

}  // namespace core
