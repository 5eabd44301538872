// The grade-report template service on a whole product base, with a fake
// class service for the deletion's cascade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/EssaiResultat_test.h"
#include "core/Listes.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "serverlink/InvocationService.h"
#include "services/shared/Bouclage_test.h"
#include "services/product/ServiceMaquetteReleve.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::service_maquette_releve_test {
namespace {

using model::assessment::TypeAffichageDestinataire;
using model::assessment::TypeBlocsPiedDeReleve;
using model::queries::essai::Ligne;
using ::testing::HasSubstr;
using I = model::contracts::IServiceMaquetteReleve;
using M = model::assessment::TypeMaquetteReleve;

constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

model::contracts::TypeAffichageDestinataire Contrat(TypeAffichageDestinataire A) {
  return static_cast<model::contracts::TypeAffichageDestinataire>(A);
}
model::contracts::TypeBlocsPiedDeReleve Contrat(TypeBlocsPiedDeReleve A) {
  return static_cast<model::contracts::TypeBlocsPiedDeReleve>(A);
}

// The class service: only the template of a class is written, in the base;
// the call numbered EchouerA (from 1) raises instead.
class TFauxClasse : public core::TObjetInterfacable, public virtual model::contracts::IServiceClasse {
 public:
  using T = TRef<core::IResultat>;
  using C = Cardinal;
  using A = const TCardinalDynArray&;
  using O = objectdb::TypeOptionOperationTableau;
  explicit TFauxClasse(model::queries::TBaseXiVlq& ABase) : core::TObjetInterfacable(false), FBase(ABase) {}
  T ModifierMaquetteReleve(C ANumeroClasse, C ANumeroMaquetteReleve) override {
    Appels.push_back({ANumeroClasse, ANumeroMaquetteReleve});
    if (Appels.size() == EchouerA) throw std::runtime_error("class refused");
    auto c = FBase.XiClasse()->Get(ANumeroClasse);
    c.NumeroMaquetteReleve = ANumeroMaquetteReleve;
    FBase.XiClasse()->ModifierCS(ANumeroClasse, c);
    return {};
  }
  T CreerSurModele(const model::contracts::TypeClasse&, C&) override { NonAttendu(); }
  T Creer(const String&, C&) override { NonAttendu(); }
  T Modifier(C, const model::contracts::TypeClasse&, bool) override { NonAttendu(); }
  T ModifierNom(C, const String&) override { NonAttendu(); }
  T ModifierNiveau(C, C) override { NonAttendu(); }
  T ModifierNiveauTableau(A, C, core::TDateTime, core::TDateTime, O) override { NonAttendu(); }
  T ModifierProfPrincipal(C, C) override { NonAttendu(); }
  T ModifierProfPrincipal2(C, C) override { NonAttendu(); }
  T ModifierGenreNotation(C, model::contracts::TypeGenreNotation) override { NonAttendu(); }
  T ModifierGenreNotationTableau(A, model::contracts::TypeGenreNotation, O) override { NonAttendu(); }
  T ModifierDateConseil(C, core::TDateTime, C, bool) override { NonAttendu(); }
  T ModifierAttributBulletinPersonnalise(C, bool) override { NonAttendu(); }
  T ModifierExamenScolaire(C, C) override { NonAttendu(); }
  T ModifierExamenScolaireTableau(A, C, O) override { NonAttendu(); }
  T ModifierFiliere(C, C) override { NonAttendu(); }
  T ModifierFiliereTableau(A, C, O) override { NonAttendu(); }
  T ModifierDatesSaisieOrientations(C, model::contracts::TypeListeDates*, core::TDateTime) override { NonAttendu(); }
  T ModifierDatesSaisieOrientationsTableau(A, core::TDateTime, model::contracts::TypeListeDates*, O) override {
    NonAttendu();
  }
  T ModifierPublierSaisieOrientations(C, const model::contracts::TypeListePublier&, bool) override { NonAttendu(); }
  T ModifierPublierSaisieOrientationsTableau(A, const model::contracts::TypeListePublier&, bool, O) override {
    NonAttendu();
  }
  T ModifierAttributRelevePersonnalise(C, bool) override { NonAttendu(); }
  T ModifierAttributRelevePersonnaliseTableau(A, bool, O) override { NonAttendu(); }
  T ModifierPublierBrevet(C, bool) override { NonAttendu(); }
  T ModifierPublierBrevetTableau(A, bool, O) override { NonAttendu(); }
  T ModifierDatePublierBrevet(C, core::TDateTime) override { NonAttendu(); }
  T ModifierDatePublierBrevetTableau(A, core::TDateTime, O) override { NonAttendu(); }
  T ModifierPublierCompetence(C, bool) override { NonAttendu(); }
  T Supprimer(C) override { NonAttendu(); }
  T SupprimerTableau(A, O) override { NonAttendu(); }

  std::vector<std::pair<C, C>> Appels;
  size_t EchouerA = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceClasse>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::queries::TBaseXiVlq& FBase;
};

class MaquettesReleve : public ::testing::Test {
 protected:
  MaquettesReleve() { T.SetNumeroStandard(Standard); }
  Cardinal Maquette(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_FALSE(Service->Creer(ALibelle, n));
    return n;
  }
  Cardinal Classe(const String& ANom, Cardinal AMaquette) {
    return Ligne(C.Base->XiClasse(), [&](auto& c) {
      c.Nom = ANom;
      c.NumeroMaquetteReleve = AMaquette;
    });
  }
  Cardinal MaquetteDe(Cardinal AClasse) const { return C.Base->XiClasse()->Get(AClasse).NumeroMaquetteReleve; }
  TRef<TFauxClasse> FauxClasse() {
    auto faux = core::CreerRef<TFauxClasse>(*C.Base);
    C.Recenser<model::contracts::IServiceClasse>(faux.Get());
    return faux;
  }

  TCoteVlq C;
  TRef<I> Service = (C.Creer<TServiceMaquetteReleve>(), model::contracts::Acceder<I>(C.Liste));
  model::assessment::TXiMaquetteReleve& T = *C.Base->XiMaquetteReleve();
  Cardinal Standard = Ligne(&T, [](M& m) { m.Libelle = u"Standard"; });
};

// One setter: the operation with its value, the field it must change read
// as text, and what that field must then hold.
struct CasSetter {
  std::string Operation;
  std::function<TRef<core::IResultat>(I&, Cardinal)> Ecrire;
  std::function<String(const M&)> Champ;
  String Attendu;
  bool RefuseSurStandard = false;
};

CasSetter Indicateur(const char* AOperation, TRef<core::IResultat> (I::*AOp)(Cardinal, bool), bool M::*AChamp,
                     bool AValeur, bool ARefuseSurStandard = false) {
  return {AOperation, [=](I& i, Cardinal n) { return (i.*AOp)(n, AValeur); },
          [=](const M& m) { return String(m.*AChamp ? u"1" : u"0"); }, AValeur ? u"1" : u"0", ARefuseSurStandard};
}

// A 50-character text stored as its first ACapacite characters.
template <class V>
CasSetter Texte(const char* AOperation, TRef<core::IResultat> (I::*AOp)(Cardinal, const String&), V M::*AChamp,
                size_t ACapacite, bool ARefuseSurStandard = false) {
  String valeur;
  for (int i = 0; i < 5; ++i) valeur += u"ABCDÉFGHIJ";
  return {AOperation, [=](I& i, Cardinal n) { return (i.*AOp)(n, valeur); },
          [=](const M& m) { return (m.*AChamp).VersChaine(); }, valeur.substr(0, ACapacite), ARefuseSurStandard};
}

CasSetter Cadre(TypeBlocsPiedDeReleve ABloc, bool AValeur) {
  return {"ModifierAvecCadreEsthetiqueReleve " + std::to_string(static_cast<int>(ABloc)),
          [=](I& i, Cardinal n) { return i.ModifierAvecCadreEsthetiqueReleve(n, Contrat(ABloc), AValeur); },
          [=](const M& m) { return String(m.EsthetiqueReleve[ABloc].AvecCadre ? u"1" : u"0"); },
          AValeur ? u"1" : u"0"};
}

CasSetter Couleur(TypeBlocsPiedDeReleve ABloc, core::Integer ACouleur) {
  auto texte = [](core::Integer c) {
    const std::string s = std::to_string(c);
    return String(s.begin(), s.end());
  };
  return {"ModifierCouleurFondEsthetiqueReleve " + std::to_string(static_cast<int>(ABloc)),
          [=](I& i, Cardinal n) { return i.ModifierCouleurFondEsthetiqueReleve(n, Contrat(ABloc), ACouleur); },
          [=](const M& m) { return texte(m.EsthetiqueReleve[ABloc].CouleurFond); }, texte(ACouleur)};
}

#define QUORVEL_INDICATEUR(Champ, Valeur, ...) Indicateur("Modifier" #Champ, &I::Modifier##Champ, &M::Champ, Valeur, ##__VA_ARGS__)

// Every setter but the addressee display, each value unlike the new
// template's.
std::vector<CasSetter> CasSetters() {
  return {
      Texte("ModifierLibelle", &I::ModifierLibelle, &M::Libelle, 16, true),
      Texte("ModifierTitreReleve", &I::ModifierTitreReleve, &M::TitreReleve, 40),
      QUORVEL_INDICATEUR(AfficherEnteteEtablissement, false),
      Texte("ModifierNomEntete", &I::ModifierNomEntete, &M::NomEntete, 30),
      QUORVEL_INDICATEUR(DestinataireNomPlusPrenom, true),
      QUORVEL_INDICATEUR(DestinataireFormatEnveloppe, true),
      QUORVEL_INDICATEUR(AfficherCadreAdresse, true),
      QUORVEL_INDICATEUR(AfficherConseilDeClasse, true),
      QUORVEL_INDICATEUR(AfficherMEF, true),
      QUORVEL_INDICATEUR(Afficher2ndPrenom, true),
      QUORVEL_INDICATEUR(AfficherEffectif, false),
      QUORVEL_INDICATEUR(AfficherSanction, true),
      QUORVEL_INDICATEUR(AfficherPunition, true),
      QUORVEL_INDICATEUR(AfficherRetard, false),
      QUORVEL_INDICATEUR(AfficherAbsenceInjustifiees, true),
      QUORVEL_INDICATEUR(AfficherHCoursManquees, true),
      QUORVEL_INDICATEUR(AfficherAbsence, false),
      QUORVEL_INDICATEUR(AfficherNaissance, false),
      QUORVEL_INDICATEUR(AfficherPhotoEleve, true),
      QUORVEL_INDICATEUR(AfficherNoNational, true),
      QUORVEL_INDICATEUR(AfficherRegime, true),
      QUORVEL_INDICATEUR(AfficherRedoublant, true),
      QUORVEL_INDICATEUR(AfficherEtabPrecedent, true),
      QUORVEL_INDICATEUR(AfficherProfPrincipal, true),
      QUORVEL_INDICATEUR(AfficherCommentaire, false),
      QUORVEL_INDICATEUR(AfficherCoefficients, false),
      QUORVEL_INDICATEUR(AfficherMoyenneDevoirs, true),
      QUORVEL_INDICATEUR(AfficheMoyennesAnneeEtPeriode, true),
      QUORVEL_INDICATEUR(AfficheMoyennesInfEtSup, true),
      QUORVEL_INDICATEUR(AfficherAppreciations, true),
      QUORVEL_INDICATEUR(AfficherAppreciationParSousService, true),
      QUORVEL_INDICATEUR(AfficherAppreciationPiedDeReleve, true),
      QUORVEL_INDICATEUR(AppliquerOrdreMatiereBulletin, true),
      QUORVEL_INDICATEUR(OrientationPortrait, false),
      QUORVEL_INDICATEUR(AfficherSignature, true),
      QUORVEL_INDICATEUR(AfficherNomSignataire, true),
      QUORVEL_INDICATEUR(AfficherDate, true),
      QUORVEL_INDICATEUR(AfficherDateDevoir, true),
      QUORVEL_INDICATEUR(AfficherMoyenneGenerale, true),
      QUORVEL_INDICATEUR(AfficherMoyenneClasse, true),
      QUORVEL_INDICATEUR(AfficherClassement, true, true),
      QUORVEL_INDICATEUR(AfficherMention, true),
      Texte("ModifierTexteMention", &I::ModifierTexteMention, &M::TexteMention, 40),
      QUORVEL_INDICATEUR(AjoutMentionNoDePage, true),
      Texte("ModifierNomSignataire", &I::ModifierNomSignataire, &M::NomSignataire, 40),
      Cadre(TypeBlocsPiedDeReleve::BPR_VieScolaire, true),
      Cadre(TypeBlocsPiedDeReleve::BPR_Appreciation, true),
      Couleur(TypeBlocsPiedDeReleve::BPR_VieScolaire, 0x00123456),
      Couleur(TypeBlocsPiedDeReleve::BPR_Appreciation, 0x00ABCDEF),
  };
}

#undef QUORVEL_INDICATEUR

// The fields of every case, as text.
std::vector<String> Champs(const std::vector<CasSetter>& ACas, const M& AMaquette) {
  std::vector<String> r;
  for (const CasSetter& c : ACas) r.push_back(c.Champ(AMaquette));
  return r;
}

TEST_F(MaquettesReleve, EachSetterChangesItsOwnFieldOnlyAndCutsTexts) {
  const std::vector<CasSetter> cas = CasSetters();
  EXPECT_EQ(cas.size(), 49u);
  const Cardinal n = Maquette(u"Trimestre");
  for (size_t i = 0; i < cas.size(); ++i) {
    const CasSetter& c = cas[i];
    const std::vector<String> avant = Champs(cas, T.Get(n));
    ASSERT_NE(avant[i], c.Attendu) << c.Operation << ": the value must change the field";
    EXPECT_FALSE(c.Ecrire(*Service, n)) << c.Operation;
    std::vector<String> attendus = avant;
    attendus[i] = c.Attendu;
    const std::vector<String> apres = Champs(cas, T.Get(n));
    for (size_t j = 0; j < cas.size(); ++j)
      EXPECT_EQ(apres[j], attendus[j]) << c.Operation << " and the field of " << cas[j].Operation;
  }
}

TEST_F(MaquettesReleve, TheStandardTemplateRefusesOnlyItsLabelAndRankFlagAndAMissingRowEveryOne) {
  const std::vector<CasSetter> cas = CasSetters();
  for (size_t i = 0; i < cas.size(); ++i) {
    const CasSetter& c = cas[i];
    const std::vector<String> avant = Champs(cas, T.Get(Standard));
    if (c.RefuseSurStandard) {
      EXPECT_THAT(Message([&] { c.Ecrire(*Service, Standard); }), HasSubstr(kArticleParDefaut)) << c.Operation;
      EXPECT_EQ(Champs(cas, T.Get(Standard)), avant) << c.Operation;
    } else {
      EXPECT_FALSE(c.Ecrire(*Service, Standard)) << c.Operation;
      EXPECT_EQ(c.Champ(T.Get(Standard)), c.Attendu) << c.Operation;
    }
    for (const Cardinal absent : {Cardinal{0}, Standard + 50})
      EXPECT_THROW(c.Ecrire(*Service, absent), objectdb::EExceptionArticleInexistant) << c.Operation << " " << absent;
  }
  EXPECT_EQ(T.NombreArticles(), 1);
}

TEST_F(MaquettesReleve, CreateStartsFromTheTableLayoutWithTheLabelCut) {
  const Cardinal n = Maquette(u"Relevé de fin de semestre");
  M attendu;
  T.InitialiserArticle(attendu);
  const M m = T.Get(n);
  EXPECT_EQ(m.Libelle.VersChaine(), u"Relevé de fin de");
  EXPECT_EQ(m.TitreReleve, attendu.TitreReleve);
  EXPECT_EQ(m.NomSignataire, attendu.NomSignataire);
  EXPECT_EQ(m.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_EQ(m.EsthetiqueReleve, attendu.EsthetiqueReleve);
  EXPECT_NE(m.Ident, 0u);
  EXPECT_FALSE(T.EstLeStandard(n));
}

TEST_F(MaquettesReleve, AddresseeDisplayClearsTheFlagsItHides) {
  struct Cas {
    TypeAffichageDestinataire Affichage;
    bool Enveloppe, NomPlusPrenom;
  };
  const Cas cas[] = {
      {TypeAffichageDestinataire::AD_NePasAfficher, false, false},
      {TypeAffichageDestinataire::AD_AfficherNom, false, true},
      {TypeAffichageDestinataire::AD_AfficherAdresse, true, true},
  };
  const Cardinal n = Maquette(u"Adresse");
  for (const Cas& c : cas) {
    // The standard template takes it too.
    for (const Cardinal m : {n, Standard}) {
      ASSERT_FALSE(Service->ModifierDestinataireFormatEnveloppe(m, true));
      ASSERT_FALSE(Service->ModifierDestinataireNomPlusPrenom(m, true));
      EXPECT_FALSE(Service->ModifierAfficherDestinataire(m, Contrat(c.Affichage)));
      const M r = T.Get(m);
      EXPECT_EQ(r.AfficherDestinataire, c.Affichage);
      EXPECT_EQ(r.DestinataireFormatEnveloppe, c.Enveloppe) << static_cast<int>(c.Affichage);
      EXPECT_EQ(r.DestinataireNomPlusPrenom, c.NomPlusPrenom) << static_cast<int>(c.Affichage);
    }
  }
  // Back to the address once hidden: the flags stay off.
  ASSERT_FALSE(Service->ModifierAfficherDestinataire(n, Contrat(TypeAffichageDestinataire::AD_NePasAfficher)));
  ASSERT_FALSE(Service->ModifierAfficherDestinataire(n, Contrat(TypeAffichageDestinataire::AD_AfficherAdresse)));
  EXPECT_EQ(T.Get(n).AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_FALSE(T.Get(n).DestinataireFormatEnveloppe);
  EXPECT_FALSE(T.Get(n).DestinataireNomPlusPrenom);
}

TEST_F(MaquettesReleve, EnumerationValuesPastTheLastAreRefusedAndWriteNothing) {
  const Cardinal n = Maquette(u"Hors limites");
  const M avant = T.Get(n);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierAfficherDestinataire(
                                         n, static_cast<model::contracts::TypeAffichageDestinataire>(3)),
                                     u"it raises"),
               core::ERangeError);
  const auto horsBloc = static_cast<model::contracts::TypeBlocsPiedDeReleve>(2);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierAvecCadreEsthetiqueReleve(n, horsBloc, true), u"it raises"),
               core::ERangeError);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierCouleurFondEsthetiqueReleve(n, horsBloc, 0x0000FF), u"it raises"),
               core::ERangeError);
  const M apres = T.Get(n);
  EXPECT_EQ(apres.AfficherDestinataire, avant.AfficherDestinataire);
  EXPECT_EQ(apres.EsthetiqueReleve, avant.EsthetiqueReleve);
  EXPECT_EQ(apres.NomSignataire, avant.NomSignataire);
}

TEST_F(MaquettesReleve, DeletingMovesItsClassesToTheStandardTemplateThenDeletes) {
  auto faux = FauxClasse();
  const Cardinal n = Maquette(u"Sixièmes"), autre = Maquette(u"Cinquièmes");
  const Cardinal c1 = Classe(u"6A", n), c2 = Classe(u"5A", autre), c3 = Classe(u"6B", n), c4 = Classe(u"6C", n);
  ASSERT_FALSE(Service->Supprimer(n));
  EXPECT_EQ(faux->Appels, (std::vector<std::pair<Cardinal, Cardinal>>{{c1, Standard}, {c3, Standard}, {c4, Standard}}));
  EXPECT_FALSE(T.Existe(n));
  for (const Cardinal c : {c1, c3, c4}) EXPECT_EQ(MaquetteDe(c), Standard);
  EXPECT_EQ(MaquetteDe(c2), autre);
  // A template no class uses needs no class service call.
  ASSERT_FALSE(Service->Supprimer(Maquette(u"Vide")));
  EXPECT_EQ(faux->Appels.size(), 3u);
  EXPECT_EQ(T.NombreArticles(), 2);
}

TEST_F(MaquettesReleve, AFailingClassRollsTheMovedClassesBackAndTheTemplateStays) {
  auto faux = FauxClasse();
  faux->EchouerA = 3;
  const Cardinal n = Maquette(u"Quatrièmes");
  const Cardinal c1 = Classe(u"4A", n), c2 = Classe(u"4B", n), c3 = Classe(u"4C", n);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Supprimer(n), u"it raises"); }), HasSubstr("class refused"));
  EXPECT_EQ(faux->Appels.size(), 3u);
  EXPECT_TRUE(T.Existe(n));
  for (const Cardinal c : {c1, c2, c3}) EXPECT_EQ(MaquetteDe(c), n) << c;
}

TEST_F(MaquettesReleve, WithoutTheClassServiceATemplateInUseStays) {
  const Cardinal n = Maquette(u"Troisièmes");
  const Cardinal c = Classe(u"3A", n);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Supprimer(n), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(T.Existe(n));
  EXPECT_EQ(MaquetteDe(c), n);
}

TEST_F(MaquettesReleve, TheStandardTemplateAndAMissingOneAreNotDeleted) {
  auto faux = FauxClasse();
  const Cardinal c = Classe(u"2A", Standard);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Supprimer(Standard), u"it raises"); }),
              HasSubstr(kArticleParDefaut));
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(Standard + 50), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(T.Existe(Standard));
  EXPECT_EQ(MaquetteDe(c), Standard);
  EXPECT_TRUE(faux->Appels.empty());
}

TEST_F(MaquettesReleve, DeletingAnArrayFollowsTheOption) {
  auto faux = FauxClasse();
  using objectdb::TypeOptionOperationTableau;
  const Cardinal a = Maquette(u"A"), b = Maquette(u"B");
  TRef<core::IResultat> r = Service->SupprimerTableauDes({a, Standard, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(T.Existe(a));
  EXPECT_FALSE(T.Existe(b));
  EXPECT_TRUE(T.Existe(Standard));
  const Cardinal x = Maquette(u"X"), y = Maquette(u"Y");
  EXPECT_THROW(core::IgnorerResultat(
                   Service->SupprimerTableauDes({x, Standard, y}, TypeOptionOperationTableau::OOT_AnnulerSiErreur),
                   u"it raises"),
               std::exception);
  EXPECT_FALSE(T.Existe(x));
  EXPECT_TRUE(T.Existe(y));
  EXPECT_FALSE(Service->SupprimerTableauDes({}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
}

// A web server's list loaded from a database server's over the in-process loopback.
TEST(MaquettesReleveADistance, TheAddresseeDisplayReachesTheServerRowOfTheSameIdent) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  serveur.Creer<TServiceMaquetteReleve>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  auto& table = *serveur.Base->XiMaquetteReleve();
  Ligne(&table, [](M& m) { m.Libelle = u"autre"; });
  Cardinal numeroClient = 0, numeroServeur = 0;
  for (auto* cote : {&client, &serveur}) {
    auto* t = cote->Base->XiMaquetteReleve();
    M m;
    t->InitialiserArticle(m);
    m.Ident = 77;
    m.Libelle = u"Relevé";
    m.DestinataireFormatEnveloppe = m.DestinataireNomPlusPrenom = true;
    (cote == &client ? numeroClient : numeroServeur) = t->CreerArticle(m);
  }
  ASSERT_NE(numeroClient, numeroServeur);
  auto maquettes = model::contracts::Acceder<I>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceMaquetteReleve*>(maquettes.Get()), nullptr);  // the remote stub
  EXPECT_FALSE(maquettes->ModifierAfficherDestinataire(numeroClient, Contrat(TypeAffichageDestinataire::AD_AfficherNom)));
  const M r = table.Get(numeroServeur);
  EXPECT_EQ(r.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherNom);
  EXPECT_FALSE(r.DestinataireFormatEnveloppe);
  EXPECT_TRUE(r.DestinataireNomPlusPrenom);
  // The server's row of the client's number is another template, untouched.
  EXPECT_EQ(table.Get(numeroClient).Libelle.VersChaine(), u"autre");
  EXPECT_EQ(table.Get(numeroClient).AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
}

}  // namespace
}  // namespace services::product::essai::service_maquette_releve_test
