#include "formats/product/GestionnairesArticlesInitiauxVlq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/shared/Type_PeriodeDeNotation.h"
#include "platform/Texte.h"

namespace formats::product::gestionnaires_articles_initiaux_vlq_test {
namespace {

namespace as = model::assessment;
namespace sl = model::schoollife;
namespace mc = model::contracts;
using core::IResultat;
using core::TRef;
using essai::TBaseVlqEssai;

// Every creation asked of the fakes, in order, as "label/genre".
using TAppels = std::vector<std::string>;
std::string Appel(const String& ALibelle, int AGenre) { return platform::U8(ALibelle) + "/" + std::to_string(AGenre); }

// A fake service on an interfaced object: records its creations, answers
// the next number, and raises instead when asked to.
struct TServiceEssai : core::TObjetInterfacable {
  TAppels* Appels = nullptr;
  bool EnPanne = false;
  Cardinal Suivant = 100;
  Cardinal Noter(const std::string& AAppel) {
    if (EnPanne) throw std::runtime_error("service down");
    Appels->push_back(AAppel);
    return ++Suivant;
  }
};

struct TNaturePunitionEssai : TServiceEssai, virtual mc::IServiceNaturePunition {
  TRef<IResultat> CreerSurModele(const mc::TypeNaturePunition&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, mc::TypeGenrePunition G, Cardinal& N) override {
    N = Noter(Appel(L, static_cast<int>(G)));
    return {};
  }
  TRef<IResultat> ModifierSurModele(Cardinal, const mc::TypeNaturePunition&) override { return {}; }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<IResultat> ModifierLettre(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierSMS(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierGenre(Cardinal, mc::TypeGenrePunition) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceNaturePunition>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

struct TNatureSanctionEssai : TServiceEssai, virtual mc::IServiceNatureSanction {
  TRef<IResultat> CreerSurModele(const mc::TypeNatureSanction&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, mc::TypeGenreSanction G, Cardinal& N) override {
    N = Noter(Appel(L, static_cast<int>(G)));
    return {};
  }
  TRef<IResultat> ModifierSurModele(Cardinal, const mc::TypeNatureSanction&) override { return {}; }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<IResultat> ModifierGenre(Cardinal, mc::TypeGenreSanction) override { return {}; }
  TRef<IResultat> ModifierLettre(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierSMS(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceNatureSanction>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

struct TSequenceAbsenceEssai : TServiceEssai, virtual mc::IServiceSequenceAbsence {
  TRef<IResultat> CreerSurModele(const mc::TypeSequenceAbsence&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& C, const String& D, const String& F, mc::TypeGenreSequence G,
                        Cardinal& N) override {
    N = Noter(Appel(C + u" " + D + u"-" + F, static_cast<int>(G)));
    return {};
  }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> SupprimerToutes(objectdb::TypeOptionOperationTableau) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSequenceAbsence>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Keeps every reason asked for, whole; raises on the calls named in Pannes.
struct TMotifAbsenceEleveEssai : TServiceEssai, virtual mc::IServiceMotifAbsenceEleve {
  std::vector<sl::TypeMotifAbsenceEleve> Motifs;
  std::vector<size_t> Pannes;  // ranks of the calls that raise, from 0
  size_t Rang = 0;
  TRef<IResultat> CreerSurModele(const mc::TypeMotifAbsenceEleve& M, Cardinal& N) override {
    const auto& m = reinterpret_cast<const sl::TypeMotifAbsenceEleve&>(M);
    if (std::count(Pannes.begin(), Pannes.end(), Rang++)) throw std::runtime_error("service down");
    Motifs.push_back(m);
    N = Noter(Appel(m.Libelle.VersChaine(), 0));
    return {};
  }
  TRef<IResultat> Creer(const String&, Cardinal&) override { return {}; }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeMotifAbsenceEleve&) override { return {}; }
  TRef<IResultat> ModifierLettreType(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierDispense(Cardinal, bool) override { return {}; }
  TRef<IResultat> ModifierSMSType(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMotifAbsenceEleve>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Keeps every lateness reason asked for, whole.
struct TMotifRetardEssai : TServiceEssai, virtual mc::IServiceMotifRetard {
  std::vector<sl::TypeMotifRetard> Motifs;
  TRef<IResultat> CreerSurModele(const mc::TypeMotifRetard& M, Cardinal& N) override {
    const auto& m = reinterpret_cast<const sl::TypeMotifRetard&>(M);
    Motifs.push_back(m);
    N = Noter(Appel(m.Libelle.VersChaine(), 0));
    return {};
  }
  TRef<IResultat> Creer(const String&, Cardinal&) override { return {}; }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeMotifRetard&) override { return {}; }
  TRef<IResultat> ModifierLettreType(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierSMSType(Cardinal, Cardinal) override { return {}; }
  TRef<IResultat> ModifierDispense(Cardinal, bool) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMotifRetard>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Creates the period in the table, as the server's command would.
struct TPeriodeNotationEssai : TServiceEssai, virtual mc::IServicePeriodeNotation {
  as::TXiPeriodeNotation* Table = nullptr;
  TRef<IResultat> CreerSurModele(const mc::TypePeriodeNotation&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, mc::TypeGenreNotation G, mc::TypeNotationTrimestrielle T,
                        mc::TypeNotationSemestrielle S, bool M, Cardinal& N) override {
    Noter(Appel(L, static_cast<int>(G)) + (M ? " modifiable" : " fixed"));
    as::TypePeriodeNotation p;
    p.Ident = Table->CompteurIdent() + 1;
    Table->SetCompteurIdent(p.Ident);
    p.Libelle = L;
    p.InfosPeriodeNotation = {static_cast<model::params::TypeGenreNotation>(G),
                              static_cast<model::shared::TypeNotationTrimestrielle>(T),
                              static_cast<model::shared::TypeNotationSemestrielle>(S)};
    p.Modifiable = M;
    N = Table->CreerArticle_Untyped(&p);
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypePeriodeNotation&) override { return {}; }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<IResultat> ModifierDateDebut(Cardinal, core::TDateTime) override { return {}; }
  TRef<IResultat> ModifierDateFin(Cardinal, core::TDateTime) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServicePeriodeNotation>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

struct TCategorieEssai : TServiceEssai, virtual mc::IServiceCategorieCahierDeTexte {
  TRef<IResultat> CreerSurModele(const mc::TypeCategorieCahierDeTexte&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, Cardinal& N) override {
    N = Noter(Appel(L, 0));
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeCategorieCahierDeTexte&) override { return {}; }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceCategorieCahierDeTexte>(this, AIID, AObjet) ||
           TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Creates the medium it is given in the table, as the server's command would.
struct TMediaEssai : TServiceEssai, virtual mc::IServiceMedia {
  sl::TXiMedia* Table = nullptr;
  TRef<IResultat> CreerSurModele(const mc::TypeMedia& AMedia, Cardinal& N) override {
    sl::TypeMedia m = reinterpret_cast<const sl::TypeMedia&>(AMedia);  // the contract's row is the table's
    Noter(Appel(m.Libelle.VersChaine() + u" " + m.Code.VersChaine() + u" " + platform::U16(std::to_string(m.Ordre)),
                m.Envoi));
    m.Ident = Table->CompteurIdent() + 1;
    Table->SetCompteurIdent(m.Ident);
    N = Table->CreerArticle_Untyped(&m);
    return {};
  }
  TRef<IResultat> Creer(const String&, bool, Cardinal&) override { return {}; }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<IResultat> ModifierCode(Cardinal, const String&) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceMedia>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Creates the guidance model in the table, as the server's command would:
// the standard one from its name (the table's defaults), the others whole.
struct TModeleOrientationEssai : TServiceEssai, virtual mc::IServiceModeleOrientation {
  sl::TXiModeleOrientation* Table = nullptr;
  Cardinal Ajouter(sl::TypeModeleOrientation m) {
    m.Ident = Table->CompteurIdent() + 1;
    Table->SetCompteurIdent(m.Ident);
    return Table->CreerArticle_Untyped(&m);
  }
  TRef<IResultat> CreerSurModele(const mc::TypeModeleOrientation& AModele, Cardinal& N) override {
    const auto& m = reinterpret_cast<const sl::TypeModeleOrientation&>(AModele);
    Noter(Appel(m.Libelle.VersChaine(), 1));
    N = Ajouter(m);
    return {};
  }
  TRef<IResultat> Creer(const String& L, Cardinal& N) override {
    Noter(Appel(L, 0));
    sl::TypeModeleOrientation m;
    Table->InitialiserArticle(m);
    m.Libelle = L;
    N = Ajouter(m);
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeModeleOrientation&) override { return {}; }
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceModeleOrientation>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet);
  }
};

// Fakes of the services whose creation takes a label (and a genre): each
// records it as "label/genre" and answers the next number.
#define QUORVEL_ESSAI_SUPPRESSIONS_                                                                                 \
  TRef<IResultat> Supprimer(Cardinal) override { return {}; }                                                       \
  TRef<IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { \
    return {};                                                                                                      \
  }
#define QUORVEL_ESSAI_OFFRIR_(I)                                                             \
 protected:                                                                                  \
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {                 \
    return Offrir<I>(this, AIID, AObjet) || TServiceEssai::GetInterfacePropre(AIID, AObjet); \
  }

struct TBulletinEssai : TServiceEssai, virtual mc::IServiceBulletin {
  TRef<IResultat> CreerSurModele(const mc::TypeBulletin&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, Cardinal& N) override {
    N = Noter(Appel(L, 0));
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeBulletin&) override { return {}; }
  TRef<IResultat> ModifierNom(Cardinal, const String&) override { return {}; }
  QUORVEL_ESSAI_SUPPRESSIONS_
  QUORVEL_ESSAI_OFFRIR_(mc::IServiceBulletin)
};

// Mentions, symptoms and placement kinds: made from their label, renamed by ModifierLibelle.
template <class I, class Ligne>
struct TLibelleEssai : TServiceEssai, virtual I {
  TRef<IResultat> CreerSurModele(const Ligne&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, Cardinal& N) override {
    N = Noter(Appel(L, 0));
    return {};
  }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  QUORVEL_ESSAI_SUPPRESSIONS_
  QUORVEL_ESSAI_OFFRIR_(I)
};

struct TNatureEssai : TServiceEssai, virtual mc::IServiceNature {
  TRef<IResultat> CreerSurModele(const mc::TypeNature&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(const String& L, Cardinal& N) override {
    N = Noter(Appel(L, 0));
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeNature&) override { return {}; }
  QUORVEL_ESSAI_SUPPRESSIONS_
  QUORVEL_ESSAI_OFFRIR_(mc::IServiceNature)
};

// Streams: the short label and the long one must be the same.
struct TFiliereEssai : TServiceEssai, virtual mc::IServiceFiliere {
  TRef<IResultat> CreerSurModele(const mc::TypeFiliere&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(mc::TypeGenreFiliere G, const String& C, const String& L, Cardinal& N) override {
    N = Noter(Appel(C == L ? C : C + u" / " + L, static_cast<int>(G)));
    return {};
  }
  TRef<IResultat> Modifier(Cardinal, const mc::TypeFiliere&) override { return {}; }
  QUORVEL_ESSAI_SUPPRESSIONS_
  QUORVEL_ESSAI_OFFRIR_(mc::IServiceFiliere)
};

// Homework models: the owner must be 0, the models common to every teacher.
struct TModeleTravailAFaireEssai : TServiceEssai, virtual mc::IServiceModeleTravailAFaire {
  TRef<IResultat> CreerSurModele(const mc::TypeModeleTravailAFaire&, Cardinal&) override { return {}; }
  TRef<IResultat> Creer(Cardinal P, const String& L, mc::TypeGenreTravailAFaire G, Cardinal& N) override {
    N = Noter(Appel(P == 0 ? L : u"owner " + L, static_cast<int>(G)));
    return {};
  }
  TRef<IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  QUORVEL_ESSAI_SUPPRESSIONS_
  QUORVEL_ESSAI_OFFRIR_(mc::IServiceModeleTravailAFaire)
};
#undef QUORVEL_ESSAI_SUPPRESSIONS_
#undef QUORVEL_ESSAI_OFFRIR_

// The product base with the fakes registered in its proxy list.
struct TBaseAvecServices : TBaseVlqEssai {
  objectdb::TListeProxiesServicesInvocables Proxies;
  TAppels Appels;
  TRef<TNaturePunitionEssai> Punitions = core::CreerRef<TNaturePunitionEssai>();
  TRef<TNatureSanctionEssai> Sanctions = core::CreerRef<TNatureSanctionEssai>();
  TRef<TSequenceAbsenceEssai> Sequences = core::CreerRef<TSequenceAbsenceEssai>();
  TRef<TPeriodeNotationEssai> Periodes = core::CreerRef<TPeriodeNotationEssai>();
  TRef<TCategorieEssai> Categories = core::CreerRef<TCategorieEssai>();
  TRef<TMediaEssai> Medias = core::CreerRef<TMediaEssai>();
  TRef<TMotifAbsenceEleveEssai> MotifsAbsence = core::CreerRef<TMotifAbsenceEleveEssai>();
  TRef<TMotifRetardEssai> MotifsRetard = core::CreerRef<TMotifRetardEssai>();
  TRef<TModeleOrientationEssai> ModelesOrientation = core::CreerRef<TModeleOrientationEssai>();
  TRef<TBulletinEssai> Bulletins = core::CreerRef<TBulletinEssai>();
  TRef<TLibelleEssai<mc::IServiceMention, mc::TypeMention>> Mentions =
      core::CreerRef<TLibelleEssai<mc::IServiceMention, mc::TypeMention>>();
  TRef<TLibelleEssai<mc::IServiceSymptomeMedical, mc::TypeSymptomeMedical>> Symptomes =
      core::CreerRef<TLibelleEssai<mc::IServiceSymptomeMedical, mc::TypeSymptomeMedical>>();
  TRef<TLibelleEssai<mc::IServiceTypeDeStage, mc::TypeTypeDeStage>> TypesDeStage =
      core::CreerRef<TLibelleEssai<mc::IServiceTypeDeStage, mc::TypeTypeDeStage>>();
  TRef<TNatureEssai> Natures = core::CreerRef<TNatureEssai>();
  TRef<TFiliereEssai> Filieres = core::CreerRef<TFiliereEssai>();
  TRef<TModeleTravailAFaireEssai> ModelesTravail = core::CreerRef<TModeleTravailAFaireEssai>();

  TBaseAvecServices() {
    Periodes->Table = Xi->GetTable<as::TXiPeriodeNotation>();
    Medias->Table = Xi->GetTable<sl::TXiMedia>();
    ModelesOrientation->Table = Xi->GetTable<sl::TXiModeleOrientation>();
    Recenser<mc::IServiceNaturePunition>(Punitions);
    Recenser<mc::IServiceNatureSanction>(Sanctions);
    Recenser<mc::IServiceSequenceAbsence>(Sequences);
    Recenser<mc::IServicePeriodeNotation>(Periodes);
    Recenser<mc::IServiceCategorieCahierDeTexte>(Categories);
    Recenser<mc::IServiceMedia>(Medias);
    Recenser<mc::IServiceMotifAbsenceEleve>(MotifsAbsence);
    Recenser<mc::IServiceMotifRetard>(MotifsRetard);
    Recenser<mc::IServiceModeleOrientation>(ModelesOrientation);
    Recenser<mc::IServiceBulletin>(Bulletins);
    Recenser<mc::IServiceMention>(Mentions);
    Recenser<mc::IServiceSymptomeMedical>(Symptomes);
    Recenser<mc::IServiceTypeDeStage>(TypesDeStage);
    Recenser<mc::IServiceNature>(Natures);
    Recenser<mc::IServiceFiliere>(Filieres);
    Recenser<mc::IServiceModeleTravailAFaire>(ModelesTravail);
    Xi->SetListeProxies(&Proxies);
  }
  ~TBaseAvecServices() { Xi->SetListeProxies(nullptr); }
  // An empty base in memory, its tables declared; what its creation asked is forgotten.
  // Opened without the services, so that its own initial-row step makes nothing.
  TBaseAvecServices& Ouvrir() {
    Xi->SetListeProxies(nullptr);
    EXPECT_FALSE(Net->CreerBaseMemoire(true));
    Xi->SetListeProxies(&Proxies);
    return *this;
  }
  template <class I, class S>
  void Recenser(const TRef<S>& AService) {
    AService->Appels = &Appels;
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<I>(AService)));
    Proxies.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  // The initial-row step of one table, as after its section is read.
  void Gerer(const char16_t* ATable, bool AChercherSeulement) {
    if (!Net->NetXiVlq(1)) FAIL() << "base not opened";
    for (const TTableRegistreVlq& t : RegistreTablesVlq())
      if (String(t.Nom) == ATable) return Net->NetXiVlq(t.Position)->GererArticlesInitiaux(AChercherSeulement);
    FAIL() << "no table";
  }
};

std::vector<std::string> Attendus(std::initializer_list<std::pair<String, int>> ALignes) {
  std::vector<std::string> r;
  for (const auto& [l, g] : ALignes) r.push_back(Appel(l, g));
  return r;
}
String T(const char16_t* ACle) { return core::Traduire(ACle); }

// The categories' texts, declared before the dictionary is first read, so
// that each key names a row of its own ("Cours", "TD"...).
[[maybe_unused]] const bool kTextesCategories = [] {
  for (const char16_t* cle : {u"VlqCategorieCahierDeTexteCours", u"VlqCategorieCahierDeTexteCorrection",
                               u"VlqCategorieCahierDeTexteDevoir", u"VlqCategorieCahierDeTexteInterro",
                               u"VlqCategorieCahierDeTexteTD", u"VlqCategorieCahierDeTexteTP"})
    core::DeclarerTexteParDefaut(cle, cle + 25);
  return true;
}();

// Each table's built-in rows or examples, asked of its service in their
// order on a file load of an empty base; a search-only step asks nothing.
TEST(InitialRows, AFileLoadOfAnEmptyBaseAsksEachTablesRowsInTheirOrder) {
  std::vector<std::pair<String, int>> filieres, symptomes, modeles;
  for (const auto& f : as::FilieresNationales()) filieres.push_back({f.LibelleCourt, static_cast<int>(f.Genre)});
  for (const char16_t* c : sl::kClesSymptomesMedicauxPreExistants) symptomes.push_back({T(c), 0});
  for (const auto& m : sl::kModelesTravailAFaireIntegres) modeles.push_back({T(m.Cle), static_cast<int>(m.Genre)});
  ASSERT_EQ(symptomes.size(), 7u);
  ASSERT_GT(filieres.size(), 10u);
  ASSERT_GT(modeles.size(), 1u);
  struct TCas {
    const char16_t* Table;
    std::vector<std::pair<String, int>> Attendu;
  };
  const TCas cas[] = {
      {u"Bulletin", {{T(u"VlqBulletinStandard"), 0}}},
      {u"Mention",
       {{T(u"VlqMentionFelicitations"), 0},
        {T(u"VlqMentionEncouragements"), 0},
        {T(u"VlqAvertissementDeTravail"), 0},
        {T(u"VlqAvertissementDeConduite"), 0}}},
      {u"Filiere", filieres},
      {u"SymptomeMedical", symptomes},
      {u"TypeDeStage",
       {{T(u"VlqTypeDeStageDomaineProfessionnel"), 0},
        {T(u"VlqTypeDeStageOuvrier"), 0},
        {T(u"VlqTypeDeStageEnEntreprise"), 0}}},
      {u"ModeleTravailAFaire", modeles},
      {u"Nature",
       {{T(u"VlqNatureApprentissage"), 0},
        {T(u"VlqNaturePassage"), 0},
        {T(u"VlqNatureRedoublement"), 0},
        {T(u"VlqNatureReorientation"), 0},
        {T(u"VlqNatureVieActive"), 0}}},
  };
  for (const TCas& c : cas) {
    TBaseAvecServices b;
    b.Ouvrir();
    b.Gerer(c.Table, true);
    EXPECT_TRUE(b.Appels.empty()) << platform::U8(c.Table);
    b.Gerer(c.Table, false);
    std::vector<std::string> attendu;
    for (const auto& [l, g] : c.Attendu) attendu.push_back(Appel(l, g));
    EXPECT_EQ(b.Appels, attendu) << platform::U8(c.Table);
  }
  // The standard report card is the one created.
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"Bulletin", false);
  EXPECT_EQ(b.Xi->GetTable<as::TXiBulletin>()->NumeroStandard(), 101u);
}

TEST(InitialRows, FromAFileTheKindsOfPunishmentAndSanctionAreCreatedWithTheirGenres) {
  struct TCas {
    const char16_t* Table;
    std::vector<std::string> Attendu;
  };
  const TCas cas[] = {
      {u"NaturePunition",
       Attendus({{T(u"VlqPunitionExclusionCours"), 0}, {T(u"VlqPunitionRetenue"), 1}, {T(u"VlqPunitionTIG"), 2},
                 {T(u"VlqPunitionDevoir"), 3}})},
      {u"NatureSanction",
       Attendus({{T(u"VlqNatureSanctionAvertissement"), 0}, {T(u"VlqNatureSanctionBlame"), 1},
                 {T(u"VlqEvenementExcTemp"), 2}, {T(u"VlqEvenementExcDef"), 3}, {u"Exclusion Internat", 5},
                 {u"Exclusion DP", 6}})},
  };
  for (const TCas& c : cas) {
    TBaseAvecServices b;
    b.Ouvrir();
    b.Gerer(c.Table, false);
    EXPECT_EQ(b.Appels, c.Attendu) << platform::U8(c.Table);
  }
}

TEST(InitialRows, TheSanctionKindsFoundByLabelAreBuiltInAndOnlyTheMissingOneIsCreated) {
  TBaseAvecServices b;
  b.Ouvrir();
  auto* t = b.Xi->GetTable<sl::TXiNatureSanction>();
  const auto integres = NaturesSanctionPreExistantes();
  ASSERT_EQ(integres.size(), 6u);
  std::vector<Cardinal> numeros;
  // All but the reprimand, written in capitals: the label index ignores case.
  for (size_t i = 0; i < integres.size(); ++i) {
    if (integres[i].Genre == 1) continue;
    sl::TypeNatureSanction n;
    n.Ident = t->GetIdentValide();
    String l = integres[i].Libelle;
    std::transform(l.begin(), l.end(), l.begin(),
                   [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; });
    n.Libelle = l;
    n.GenreSanction = static_cast<sl::TypeGenreSanction>(integres[i].Genre);
    numeros.push_back(t->CreerArticle(n));
  }
  sl::TypeNatureSanction utilisateur;
  utilisateur.Ident = t->GetIdentValide();
  utilisateur.Libelle = u"Retenue du samedi";
  const Cardinal propre = t->CreerArticle(utilisateur);

  b.Gerer(u"NatureSanction", true);
  EXPECT_TRUE(b.Appels.empty());
  for (const Cardinal n : numeros) EXPECT_FALSE(t->EstSupprimable(n)) << n;
  EXPECT_TRUE(t->EstSupprimable(propre));

  b.Gerer(u"NatureSanction", false);
  EXPECT_EQ(b.Appels, Attendus({{T(u"VlqNatureSanctionBlame"), 1}}));
  EXPECT_EQ(integres[1].Libelle, T(u"VlqNatureSanctionBlame"));
  EXPECT_EQ(integres[4].Libelle, u"Exclusion Internat");
  EXPECT_EQ(integres[5].Libelle, u"Exclusion DP");
}

TEST(InitialRows, AnEmptySequenceTableReceivesTheTenExampleSequencesAndAFilledOneNone) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"SequenceAbsence", false);
  EXPECT_EQ(b.Appels, Attendus({{u"M1 08H00-09H00", 0},
                                {u"M2 09H00-10H00", 0},
                                {u"M3 10H00-11H00", 0},
                                {u"M4 11H00-12H00", 0},
                                {u"M5 12H00-13H00", 0},
                                {u"S0 13H00-14H00", 2},
                                {u"S1 14H00-15H00", 2},
                                {u"S2 15H00-16H00", 2},
                                {u"S3 16H00-17H00", 2},
                                {u"S4 17H00-18H00", 2}}));

  TBaseAvecServices pleine;
  pleine.Ouvrir();
  sl::TypeSequenceAbsence s;
  s.Ident = 1;
  pleine.Xi->GetTable<sl::TXiSequenceAbsence>()->CreerArticle_Untyped(&s);
  pleine.Gerer(u"SequenceAbsence", false);
  EXPECT_TRUE(pleine.Appels.empty());
}

TEST(InitialRows, AnEmptyAbsenceReasonTableReceivesTheEighteenExampleReasonsWhole) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"MotifAbsenceEleve", false);
  const auto& motifs = b.MotifsAbsence->Motifs;
  ASSERT_EQ(motifs.size(), 18u);
  const sl::TypeMotifAbsenceEleve& infirmerie = motifs[0];
  EXPECT_EQ(infirmerie.Code.VersChaine(), u"99");
  EXPECT_EQ(infirmerie.Libelle.VersChaine(), u"INFIRMERIE");
  EXPECT_EQ(infirmerie.Couleur, 16776960);
  EXPECT_TRUE(infirmerie.Sante);
  EXPECT_TRUE(infirmerie.Recevable);
  EXPECT_FALSE(infirmerie.HorsEtablissement);
  // Health for the first five, admissible but "SANS EXCUSES", no exemption nor template anywhere.
  struct TCas {
    size_t Rang;
    const char16_t *Code, *Libelle;
    model::shared::TColor Couleur;
    bool Sante, Recevable, HorsEtablissement;
  };
  for (const TCas& c : {TCas{1, u"MA", u"MALADIE AVEC CERTIFICAT", 16711935, true, true, true},
                        TCas{4, u"VM", u"VISITE MEDICALE", 65280, true, true, false},
                        TCas{5, u"CA", u"CONVOCATION ADMINISTRATIV", 255, false, true, false},
                        TCas{12, u"RE", u"REUNION (AUTRE)", 16776960, false, true, true},
                        TCas{14, u"RF", u"REUNION FSE", 16711680, false, true, false},
                        TCas{15, u"SE", u"SANS EXCUSES", 65535, false, false, true},
                        TCas{17, u"ST", u"STAGE EN ENTREPRISE", 255, false, true, true}}) {
    const sl::TypeMotifAbsenceEleve& m = motifs[c.Rang];
    SCOPED_TRACE(platform::U8(c.Libelle));
    EXPECT_EQ(m.Code.VersChaine(), c.Code);
    EXPECT_EQ(m.Libelle.VersChaine(), c.Libelle);
    EXPECT_EQ(m.Couleur, c.Couleur);
    EXPECT_EQ(m.Sante, c.Sante);
    EXPECT_EQ(m.Recevable, c.Recevable);
    EXPECT_EQ(m.HorsEtablissement, c.HorsEtablissement);
  }
  for (const auto& m : motifs) {
    EXPECT_FALSE(m.Dispense);
    EXPECT_EQ(m.NumeroLettreType + m.NumeroSMSType, 0u);
  }
  EXPECT_EQ(std::count_if(motifs.begin(), motifs.end(), [](const auto& m) { return m.Sante; }), 5);
  EXPECT_EQ(std::count_if(motifs.begin(), motifs.end(), [](const auto& m) { return !m.HorsEtablissement; }), 7);
}

TEST(InitialRows, AFailingReasonCreationIsSkippedAndAFilledTableOrAStreamGetsNone) {
  TBaseAvecServices panne;
  panne.Ouvrir();
  panne.MotifsAbsence->Pannes = {0, 7};
  EXPECT_NO_THROW(panne.Gerer(u"MotifAbsenceEleve", false));
  ASSERT_EQ(panne.MotifsAbsence->Motifs.size(), 16u);
  EXPECT_EQ(panne.MotifsAbsence->Motifs[0].Libelle.VersChaine(), u"MALADIE AVEC CERTIFICAT");
  EXPECT_EQ(panne.MotifsAbsence->Motifs.back().Libelle.VersChaine(), u"STAGE EN ENTREPRISE");

  TBaseAvecServices pleine;
  pleine.Ouvrir();
  sl::TypeMotifAbsenceEleve m;
  m.Ident = 1;
  m.Libelle = u"Autre";
  pleine.Xi->GetTable<sl::TXiMotifAbsenceEleve>()->CreerArticle_Untyped(&m);
  pleine.Gerer(u"MotifAbsenceEleve", false);
  EXPECT_TRUE(pleine.MotifsAbsence->Motifs.empty());

  TBaseAvecServices recue;
  recue.Ouvrir();
  recue.Gerer(u"MotifAbsenceEleve", true);
  EXPECT_TRUE(recue.MotifsAbsence->Motifs.empty());
}

TEST(InitialRows, AnEmptyLatenessReasonTableReceivesTheThirteenExampleReasonsAndAFilledOneOrAStreamNone) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"MotifRetard", false);
  const auto& motifs = b.MotifsRetard->Motifs;
  ASSERT_EQ(motifs.size(), 13u);
  struct TCas {
    size_t Rang;
    const char16_t *Code, *Libelle;
    model::shared::TColor Couleur;
  };
  for (const TCas& c :
       {TCas{0, u"CA", u"CONVOCATION ADMINISTRATIVE", 16776960}, TCas{2, u"PR", u"PROBLEME DE REVEIL", 16711680},
        TCas{4, u"RF", u"RAISONS FAMILIALES", 65280}, TCas{7, u"MS", u"RDV MEDECIN SCOLAIRE", 8388736},
        TCas{10, u"RD", u"REUNION DELEGUE", 32896}, TCas{11, u"RF", u"REUNION FSE", 128},
        TCas{12, u"SE", u"SANS EXCUSES", 16776960}}) {
    SCOPED_TRACE(platform::U8(c.Libelle));
    EXPECT_EQ(motifs[c.Rang].Code.VersChaine(), c.Code);
    EXPECT_EQ(motifs[c.Rang].Libelle.VersChaine(), c.Libelle);
    EXPECT_EQ(motifs[c.Rang].Couleur, c.Couleur);
  }
  for (const auto& m : motifs) {
    EXPECT_FALSE(m.Dispense);
    EXPECT_EQ(m.NumeroLettreType + m.NumeroSMSType, 0u);
  }

  TBaseAvecServices pleine;
  pleine.Ouvrir();
  sl::TypeMotifRetard m;
  m.Ident = 1;
  m.Libelle = u"Autre";
  pleine.Xi->GetTable<sl::TXiMotifRetard>()->CreerArticle_Untyped(&m);
  pleine.Gerer(u"MotifRetard", false);
  EXPECT_TRUE(pleine.MotifsRetard->Motifs.empty());

  TBaseAvecServices recue;
  recue.Ouvrir();
  recue.Gerer(u"MotifRetard", true);
  EXPECT_TRUE(recue.MotifsRetard->Motifs.empty());
}

TEST(InitialRows, TheSixStandardPeriodsAreBuiltInAndTheThreeExamplesComeOnlyIntoAnEmptyTable) {
  using G = model::shared::TypeGenrePeriodeNotation;
  std::vector<std::string> standard;
  for (const auto& p : as::kPeriodesStd)
    standard.push_back(Appel(T(p.CleLibelle), static_cast<int>(p.Infos.GenreNotation)) + " fixed");
  std::vector<std::string> exemples = standard;
  for (const char16_t* c : as::kClesPeriodesExemples) exemples.push_back(Appel(T(c), 0) + " modifiable");

  TBaseAvecServices vide;
  vide.Ouvrir();
  vide.Gerer(u"PeriodeNotation", false);
  EXPECT_EQ(vide.Appels, exemples);
  auto* table = vide.Xi->GetTable<as::TXiPeriodeNotation>();
  const Cardinal trimestre1 = table->NumeroArticleDeLibelle(T(u"VlqConstTrimestre1"));
  ASSERT_NE(trimestre1, 0u);
  EXPECT_EQ(table->GetPeriodeStd(G::pnTrimestre1), trimestre1);
  EXPECT_TRUE(table->EstPeriodeOfficielleDeclaree(trimestre1));
  EXPECT_FALSE(table->EstModifiable(trimestre1));
  const Cardinal bacBlanc = table->NumeroArticleDeLibelle(T(u"VlqPeriodeBacBlanc"));
  ASSERT_NE(bacBlanc, 0u);
  EXPECT_TRUE(table->EstModifiable(bacBlanc));

  TBaseAvecServices avecUnePeriode;
  avecUnePeriode.Ouvrir();
  as::TypePeriodeNotation p;
  p.Ident = 1;
  p.Libelle = u"Période libre";
  p.Modifiable = true;
  avecUnePeriode.Xi->GetTable<as::TXiPeriodeNotation>()->CreerArticle_Untyped(&p);
  avecUnePeriode.Gerer(u"PeriodeNotation", false);
  EXPECT_EQ(avecUnePeriode.Appels, standard);
}

TEST(InitialRows, ASecondStepFindsThePeriodsItCreatedAndAsksForNothing) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"PeriodeNotation", false);
  b.Appels.clear();
  b.Gerer(u"PeriodeNotation", false);
  EXPECT_TRUE(b.Appels.empty());
}

TEST(InitialRows, AFailingServiceLeavesNoPeriodAndStopsNothing) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Periodes->EnPanne = true;
  EXPECT_NO_THROW(b.Gerer(u"PeriodeNotation", false));
  auto* table = b.Xi->GetTable<as::TXiPeriodeNotation>();
  EXPECT_EQ(table->NombreArticles(), 0u);
  EXPECT_EQ(table->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle), 0u);
}

TEST(InitialRows, AReceivedStreamOnlySearchesAndRegistersTheRowsItFindsAsBuiltIn) {
  TBaseAvecServices source;
  source.Ouvrir();
  sl::TypeCategorieCahierDeTexte categorie;
  categorie.Ident = 1;
  categorie.Libelle = T(u"VlqCategorieCahierDeTexteTD");
  source.Xi->GetTable<sl::TXiCategorieCahierDeTexte>()->SetCompteurIdent(1);
  source.Xi->GetTable<sl::TXiCategorieCahierDeTexte>()->CreerArticle_Untyped(&categorie);
  auto f = essai::Formateur();
  ASSERT_FALSE(source.Net->EcrireBase(f.get()));

  TBaseAvecServices recue;
  f->Stream()->SetPosition(0);
  ASSERT_FALSE(recue.Net->LireBaseDepuisStream(f.get()));
  // The services were reachable all along: only searching kept them unasked.
  ASSERT_EQ(recue.Xi->ListeProxies(), &recue.Proxies);
  EXPECT_TRUE(recue.Appels.empty());
  auto* categories = recue.Xi->GetTable<sl::TXiCategorieCahierDeTexte>();
  ASSERT_EQ(categories->NombreArticles(), 1u);
  EXPECT_TRUE(categories->EstPreExistant(1));
  EXPECT_FALSE(categories->EstModifiable(1));

  // The step of a file load on the same table creates the five missing ones.
  recue.Gerer(u"CategorieCahierDeTexte", false);
  const TAppels& fichier = recue.Appels;
  for (const char16_t* cle : {u"VlqCategorieCahierDeTexteCours", u"VlqCategorieCahierDeTexteCorrection",
                               u"VlqCategorieCahierDeTexteDevoir", u"VlqCategorieCahierDeTexteInterro",
                               u"VlqCategorieCahierDeTexteTP"})
    EXPECT_EQ(std::count(fichier.begin(), fichier.end(), Appel(T(cle), 0)), 1) << platform::U8(cle);
  EXPECT_EQ(std::count(fichier.begin(), fichier.end(), Appel(T(u"VlqCategorieCahierDeTexteTD"), 0)), 0);
}

// Each medium for sending then for answers, its order, code and label from the dictionary.
std::vector<std::string> MediasAttendus() {
  std::vector<std::string> r;
  Cardinal ordre = 0;
  for (const sl::TCleMedia& c : sl::kClesMedias) {
    ++ordre;
    for (const bool envoi : {true, false})
      r.push_back(Appel(T(c.CleLibelle) + u" " + T(c.CleCode) + u" " +
                            platform::U16(std::to_string(envoi ? ordre : ordre + 6)),
                        envoi));
  }
  return r;
}

TEST(InitialRows, AFileLoadCreatesTheTwelveMediaForSendingThenAnsweringAndRegistersThemAsBuiltIn) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"Media", false);
  EXPECT_EQ(b.Appels, MediasAttendus());
  auto* medias = b.Xi->GetTable<sl::TXiMedia>();
  ASSERT_EQ(medias->NombreArticles(), 12u);
  for (const Cardinal n : medias->NumerosArticles()) EXPECT_FALSE(medias->EstModifiable(n)) << n;
  // Twelve distinct labels per direction, each within the row's capacities.
  for (const sl::TypeMedia& m : MediasPreExistants()) {
    EXPECT_LE(T(sl::kClesMedias[(m.Ordre - 1) % 6].CleLibelle).size(), 25u);
    EXPECT_LE(T(sl::kClesMedias[(m.Ordre - 1) % 6].CleCode).size(), 5u);
    EXPECT_NE(medias->NumeroArticleDeLibelleEtEnvoi(m.Libelle, m.Envoi), 0u) << platform::U8(m.Libelle.VersChaine());
  }
  const String telephone = T(u"VlqActionDeSuiviTelephone");
  const Cardinal envoi = medias->NumeroArticleDeLibelleEtEnvoi(telephone, true);
  const Cardinal reponse = medias->NumeroArticleDeLibelleEtEnvoi(telephone, false);
  EXPECT_NE(envoi, reponse);
  EXPECT_EQ(medias->Get(envoi).Ordre, 1u);
  EXPECT_EQ(medias->Get(reponse).Ordre, 7u);

  // A second step finds all twelve.
  b.Appels.clear();
  b.Gerer(u"Media", false);
  EXPECT_TRUE(b.Appels.empty());
}

TEST(InitialRows, ASearchOnlyStepCreatesNoMediumAndRegistersThoseFound) {
  TBaseAvecServices b;
  b.Ouvrir();
  auto* medias = b.Xi->GetTable<sl::TXiMedia>();
  sl::TypeMedia fax = MediasPreExistants()[4];  // the fax for sending
  ASSERT_TRUE(fax.Envoi);
  fax.Ident = 1;
  medias->SetCompteurIdent(1);
  const Cardinal n = medias->CreerArticle_Untyped(&fax);
  sl::TypeMedia autre{2, 20, u"PIG", u"Pigeon", true};
  medias->SetCompteurIdent(2);
  const Cardinal libre = medias->CreerArticle_Untyped(&autre);
  b.Gerer(u"Media", true);
  EXPECT_TRUE(b.Appels.empty());
  EXPECT_EQ(medias->NombreArticles(), 2u);
  EXPECT_FALSE(medias->EstModifiable(n));
  EXPECT_TRUE(medias->EstModifiable(libre));
}

TEST(InitialRows, AFailingMediaServiceLeavesTheMediaOutAndStopsNothing) {
  TBaseAvecServices b;
  b.Ouvrir();
  b.Medias->EnPanne = true;
  EXPECT_NO_THROW(b.Gerer(u"Media", false));
  EXPECT_EQ(b.Xi->GetTable<sl::TXiMedia>()->NombreArticles(), 0u);
}

TEST(InitialRows, AFileLoadCreatesTheThreeGuidanceModelsEachByItsServiceCallAndRegistersThemAsBuiltIn) {
  using M = sl::TypeModeleOrientationPreExistant;
  using C = sl::TypeColonneStatOrientationClasse;
  TBaseAvecServices b;
  b.Ouvrir();
  b.Gerer(u"ModeleOrientation", false);
  const String standard = T(u"VlqModeleOrientationStandard"), csp = T(u"VlqModeleOrientationCSP"),
               secteur = T(u"VlqModeleOrientationSecteur");
  EXPECT_EQ(b.Appels, Attendus({{standard, 0}, {csp, 1}, {secteur, 1}}));
  auto* modeles = b.Xi->GetTable<sl::TXiModeleOrientation>();
  ASSERT_EQ(modeles->NombreArticles(), 3u);
  for (const Cardinal n : modeles->NumerosArticles()) {
    EXPECT_FALSE(modeles->EstModifiable(n)) << n;
    EXPECT_FALSE(modeles->EstSupprimable(n)) << n;
  }
  // The two led by a column put it first, every column shown at its default widths.
  const auto& c = modeles->Get(modeles->NumeroArticleDeLibelle(core::TypeChaineCourte10(csp)));
  EXPECT_EQ(c.TabRangCol[C::ColStatOrientationClasseCSP], 1u);
  EXPECT_EQ(c.TabRangCol, sl::RangsModeleOrientationPreExistant(M::MOP_CSP));
  EXPECT_TRUE(c.TabVisibleCol[C::ColStatOrientationClasseOrigine]);
  EXPECT_EQ(c.TabLargeurCol, sl::LargeursColonnesOrientationParDefaut());
  const auto& s = modeles->Get(modeles->NumeroArticleDeLibelle(core::TypeChaineCourte10(secteur)));
  EXPECT_EQ(s.TabRangCol[C::ColStatOrientationClasseSecteurDActivite], 1u);
  EXPECT_EQ(s.TabRangCol[C::ColStatOrientationClasseCSP], 11u);

  b.Appels.clear();
  b.Gerer(u"ModeleOrientation", false);
  EXPECT_TRUE(b.Appels.empty()) << "a second step finds the three by name";
  EXPECT_EQ(modeles->NombreArticles(), 3u);
}

TEST(InitialRows, ASearchOnlyStepCreatesNoGuidanceModelAndAFailingServiceStopsNothing) {
  TBaseAvecServices b;
  b.Ouvrir();
  auto* modeles = b.Xi->GetTable<sl::TXiModeleOrientation>();
  sl::TypeModeleOrientation m;
  modeles->InitialiserArticle(m);
  m.Libelle = T(u"VlqModeleOrientationCSP");
  const Cardinal trouve = b.ModelesOrientation->Ajouter(m);
  m.Libelle = u"Mien";
  const Cardinal libre = b.ModelesOrientation->Ajouter(m);
  b.Gerer(u"ModeleOrientation", true);
  EXPECT_TRUE(b.Appels.empty());
  EXPECT_EQ(modeles->NombreArticles(), 2u);
  EXPECT_FALSE(modeles->EstModifiable(trouve));
  EXPECT_TRUE(modeles->EstModifiable(libre));

  b.ModelesOrientation->EnPanne = true;
  EXPECT_NO_THROW(b.Gerer(u"ModeleOrientation", false));
  EXPECT_EQ(modeles->NombreArticles(), 2u);
}

}  // namespace
}  // namespace formats::product::gestionnaires_articles_initiaux_vlq_test
