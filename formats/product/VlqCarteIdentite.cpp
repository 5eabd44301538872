#include "formats/product/VlqCarteIdentite.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/Flux.h"
#include "core/FormateurXml.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/Xi.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace formats::product {

namespace {

// StrToInt's range: a 32-bit integer (a negative one wraps as a count would);
// counts above it, which the card may hold, are read too.
bool LireEntier(const std::u16string& ATexte, Cardinal& AValeur) {
  const std::string t = platform::Utf16VersUtf8(ATexte);
  const size_t debut = t.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return false;
  // One sign '+' allowed, which from_chars does not take.
  const char* d = t.data() + debut + (t[debut] == '+');
  const char* f = t.data() + t.find_last_not_of(" \t\r\n") + 1;
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(d, f, v);
  if (ec != std::errc() || p != f || v < INT32_MIN || v > int64_t{UINT32_MAX}) return false;
  AValeur = static_cast<Cardinal>(v);
  return true;
}

Cardinal Lignes(const objectdb::TXi* ATable) { return ATable ? ATable->NombreArticles() : 0; }
// A table whose first row is built in: that row is not counted.
Cardinal LignesSansIntegree(const objectdb::TXi* ATable) {
  const Cardinal n = Lignes(ATable);
  return n > 0 ? n - 1 : 0;
}

}  // namespace

const std::array<const char16_t*, TVlqCarteIdentite::kNombreComptes>& TVlqCarteIdentite::NomsComptes() {
  static const std::array<const char16_t*, kNombreComptes> kNoms = {
      u"NBDEVOIRS",  u"NBABSENCES",    u"NBNOTES",    u"NBAPPREC",   u"NBPROF",   u"NBCLASSE",
      u"NBELEVE",    u"NBDOCJOINT",    u"NBMATIERE",  u"NBGROUPE",   u"NBANCIENELEVE",
      u"NBSANCTION", u"NBRETARD",      u"NBSUIVI",    u"NBPUNITION", u"NBCAHIERTEXTE"};
  return kNoms;
}

bool TVlqCarteIdentite::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::ISerialisableElements>(this, AIID, AObjet) ||
         core::TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TVlqCarteIdentite::SerialiserElements(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation) {
  for (size_t i = 0; i < kNombreComptes; ++i) {
    AFormatter->WriteStartingBlock(NomsComptes()[i]);
    AFormatter->WriteCardinal(FComptes[i]);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteStartingBlock(kDateConstruction);
  AFormatter->WriteTDateTime(FDateConstruction);
  AFormatter->WriteEndingBlock();
}

void TVlqCarteIdentite::DeserialiserElements(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation) {
  for (size_t i = 0; i < kNombreComptes; ++i) {
    AFormatter->ReadStartingBlock(NomsComptes()[i]);
    AFormatter->ReadCardinal(FComptes[i]);
    AFormatter->ReadEndingBlock();
  }
  AFormatter->ReadStartingBlock(kDateConstruction);
  AFormatter->ReadEndingBlock();
  FDateConstruction = 0;
}

void TVlqCarteIdentite::ChargerLaCarteIdentite(const String& AXmlString) {
  if (AXmlString.empty()) return;
  platform::DocumentXml document;
  if (!document.Charger(AXmlString).Ok) return;  // "Erreur Lecture Carte identite XML", swallowed
  const platform::NoeudXml racine = document.Racine();
  if (racine.Nom() != kRacine) return;  // "Noeud racine invalide", swallowed
  for (size_t i = 0; i < kNombreComptes; ++i) {
    const platform::NoeudXml noeud = racine.SelectionnerNoeud(u"/CARTEIDENTITE/" + String(NomsComptes()[i]));
    Cardinal valeur = 0;
    if (noeud && !LireEntier(noeud.Texte(), valeur)) return;
    FComptes[i] = valeur;
  }
  FDateConstruction = 0;
}

void TVlqCarteIdentiteBase::Calculer(model::queries::TBaseXiVlq& B) {
  FComptes = {Lignes(B.XiDevoir()),
              Lignes(B.XiAbsenceEleve()),
              Lignes(B.XiNoteDEleve()),
              Lignes(B.XiAppreciation()),
              LignesSansIntegree(B.XiProfesseur()),
              LignesSansIntegree(B.XiClasse()),
              Lignes(B.XiEleve()),
              Lignes(B.XiDocumentJoint()),
              LignesSansIntegree(B.XiMatiere()),
              LignesSansIntegree(B.XiGroupe()),
              B.XiEleve() ? B.XiEleve()->NombreElevesHistoriques() : 0,
              Lignes(B.XiSanction()),
              Lignes(B.XiRetard()),
              Lignes(B.XiSuiviAbsenceRetard()),
              Lignes(B.XiPunition()),
              Lignes(B.XiCahierDeTexte())};
  FDateConstruction = B.XiInformationBase() ? B.XiInformationBase()->GetDateConstruction() : 0;
}

String TVlqCarteIdentiteBase::EcrireXML(model::queries::TBaseXiVlq& ABaseXiVlq) {
  Calculer(ABaseXiVlq);
  core::TMemoryStream flux;
  {
    auto f = core::Creer<core::TFormateurXml>(true, &flux, false);
    f->WriteStartingBlock(kRacine);
    core::TFSElements::Format()->SerialiserObjet(this, f.get());
    f->WriteEndingBlock();
  }
  const auto& d = flux.Donnees();
  return platform::Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}

namespace {
const bool kCartesDeclarees = (core::TObjetSerialisable::Declarer<TVlqCarteIdentite>(),
                               core::TObjetSerialisable::Declarer<TVlqCarteIdentiteBase>(), true);
}  // namespace

}  // namespace formats::product
