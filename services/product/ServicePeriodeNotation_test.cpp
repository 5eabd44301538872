// The marking periods, their links to the teaching services, and the
// helpers that attach a period and carry a service's activity down.
#include "services/product/ServicePeriodeNotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Niveau.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/shared/Bouclage_test.h"
#include "services/product/ServiceRelationNiveauPeriodeNotation.h"
#include "services/product/ServiceRelationPeriodeNotationService.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::service_periode_notation_test {
namespace {

namespace mc = model::contracts;
namespace as = model::assessment;
using model::params::TypeGenreNotation;
using model::queries::essai::Ligne;
using model::shared::TypeNotationSemestrielle;
using model::shared::TypeNotationTrimestrielle;
using objectdb::TypeOptionOperationTableau;
using ::testing::HasSubstr;

template <class C, class M>
C Contrat(M AValeur) {
  return static_cast<C>(static_cast<uint8_t>(AValeur));
}

// The students' rows on a service's period row: deleted through the table,
// except the one named, which refuses as a referenced row would.
class TFauxRelationEleveService : public core::TObjetInterfacable, public virtual mc::IServiceRelationEleveService {
 public:
  using T = TRef<core::IResultat>;
  using C = Cardinal;
  explicit TFauxRelationEleveService(model::queries::TBaseXiVlq& ABase)
      : core::TObjetInterfacable(false), FBase(ABase) {}
  T SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    Options.push_back(AOption);
    T resultat;
    for (const C n : ANumeros) {
      if (n == Bloque)
        resultat = core::NouvelleErreur(u"row kept");
      else
        FBase.XiRelationEleveService()->DetruireCS(n);
    }
    return resultat;
  }
  T CreerSurModele(const mc::TypeRelationEleveService&, C&) override { NonAttendu(); }
  T Creer(C, C, C, C&) override { NonAttendu(); }
  T ModifierBonus(C, C) override { NonAttendu(); }
  T ModifierNumeroRelationPeriodeService(C, C) override { NonAttendu(); }
  T Supprimer(C) override { NonAttendu(); }

  C Bloque = 0;
  std::vector<TypeOptionOperationTableau> Options;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationEleveService>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::queries::TBaseXiVlq& FBase;
};

// The assignment links: main-period links deleted, secondary periods set,
// each call kept in order.
class TFauxRelationDevoirService : public core::TObjetInterfacable, public virtual mc::IServiceRelationDevoirService {
 public:
  using T = TRef<core::IResultat>;
  using C = Cardinal;
  explicit TFauxRelationDevoirService(model::queries::TBaseXiVlq& ABase)
      : core::TObjetInterfacable(false), FBase(ABase) {}
  T SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    Appels.push_back(AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur ? "SupprimerTableau"
                                                                                : "SupprimerTableau?");
    for (const C n : ANumeros) FBase.XiRelationDevoirService()->DetruireCS(n);
    return {};
  }
  T ModifierPeriodeSecondaire(C ANumero, C APeriode) override {
    Appels.push_back("ModifierPeriodeSecondaire");
    shared::ModifierArticle(*FBase.XiRelationDevoirService(), ANumero,
                            [&](as::TypeRelationDevoirService& r) { r.NumeroPeriodeNotationSecondaire = APeriode; });
    return {};
  }
  T CreerSurModele(const mc::TypeRelationDevoirService&, C&) override { NonAttendu(); }
  T AffecterDevoirAuService(C, C, C, C, C&) override { NonAttendu(); }
  T Modifier(C, const mc::TypeRelationDevoirService&) override { NonAttendu(); }
  T ModifierPeriodePrincipale(C, C) override { NonAttendu(); }
  T ModifierNumeroService(C, C) override { NonAttendu(); }
  T Detruire(C) override { NonAttendu(); }
  T Supprimer(C) override { NonAttendu(); }

  std::vector<std::string> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationDevoirService>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::queries::TBaseXiVlq& FBase;
};

// The class side of a period: only Creer is reached, and recorded.
class TFauxRelationPeriodeNotationClasse : public core::TObjetInterfacable,
                                           public virtual mc::IServiceRelationPeriodeNotationClasse {
 public:
  using T = TRef<core::IResultat>;
  using C = Cardinal;
  using A = const TCardinalDynArray&;
  using O = TypeOptionOperationTableau;
  TFauxRelationPeriodeNotationClasse() : core::TObjetInterfacable(false) {}
  T Creer(C APeriode, C AClasse, C& ACree) override {
    Appels.push_back({APeriode, AClasse});
    ACree = 0;
    return {};
  }
  T CreerSurModele(const mc::TypeRelationPeriodeNotationClasse&, C&) override { NonAttendu(); }
  T ModifierCoefficient(C, C) override { NonAttendu(); }
  T ModifierArrondi(C, mc::TypeArrondi) override { NonAttendu(); }
  T ModifierNoteCloture(C, bool) override { NonAttendu(); }
  T ModifierNoteClotureDuTableau(A, bool, O) override { NonAttendu(); }
  T ModifierApprCloture(C, bool) override { NonAttendu(); }
  T ModifierApprClotureDuTableau(A, bool, O) override { NonAttendu(); }
  T ModifierB2ICloture(C, bool) override { NonAttendu(); }
  T ModifierB2IClotureDuTableau(A, bool, O) override { NonAttendu(); }
  T ModifierBulletin(C, C) override { NonAttendu(); }
  T ModifierBulletinDuTableau(A, C, O) override { NonAttendu(); }
  T ModifierDateClotureVS(C, core::TDateTime) override { NonAttendu(); }
  T ModifierDateClotureVSDuTableau(A, core::TDateTime, O) override { NonAttendu(); }
  T ModifierDateClotureVSDuTableauParLaDateConseil(A, O) override { NonAttendu(); }
  T ModifierDateBulletin(C, core::TDateTime) override { NonAttendu(); }
  T ModifierTableauDatePublicationBulletin(A, core::TDateTime, O) override { NonAttendu(); }
  T ModifierPublierBulletin(C, bool) override { NonAttendu(); }
  T ModifierTableauPublierBulletin(A, bool, O) override { NonAttendu(); }
  T ModifierDateReleve(C, core::TDateTime) override { NonAttendu(); }
  T ModifierTableauDatePublicationReleve(A, core::TDateTime, O) override { NonAttendu(); }
  T ModifierPublierReleve(C, bool) override { NonAttendu(); }
  T ModifierTableauPublierReleve(A, bool, O) override { NonAttendu(); }
  T Supprimer(C) override { NonAttendu(); }

  std::vector<std::pair<C, C>> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationPeriodeNotationClasse>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class PeriodesNotation : public ::testing::Test {
 protected:
  Cardinal Classe(TypeGenreNotation AGenre) {
    return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = Nom();
      c.GenreNotation = AGenre;
    });
  }
  Cardinal Groupe(TypeGenreNotation AGenre) {
    return Ligne(C.Base->XiGroupe(), [&](as::TypeGroupe& g) {
      g.Nom = Nom();
      g.GenreNotation = AGenre;
    });
  }
  // A service of AClasse and AGroupe under APere (its own parent when 0).
  Cardinal Service(Cardinal AClasse, Cardinal AGroupe, Cardinal APere = 0) {
    const Cardinal n = Ligne(C.Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = APere ? as::TypeGenreService::GS_SousMatiere : as::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = ++FMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
    });
    auto s = Services().Get(n);
    s.IdentServicePere = APere ? Services().Get(APere).Ident : s.Ident;
    Services().ModifierArticle(n, s);
    return n;
  }
  Cardinal Periode(TypeGenreNotation AGenre, const String& ALibelle, bool AModifiable = true) {
    return Ligne(C.Base->XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) {
      p.Libelle = ALibelle;
      p.InfosPeriodeNotation.GenreNotation = AGenre;
      p.Modifiable = AModifiable;
    });
  }
  Cardinal Creer(const String& ALibelle, TypeGenreNotation AGenre,
                 TypeNotationTrimestrielle ATrimestre = TypeNotationTrimestrielle::Trimestre1,
                 TypeNotationSemestrielle ASemestre = TypeNotationSemestrielle::Semestre1) {
    Cardinal n = 0;
    EXPECT_FALSE(P->Creer(ALibelle, Contrat<mc::TypeGenreNotation>(AGenre),
                          Contrat<mc::TypeNotationTrimestrielle>(ATrimestre),
                          Contrat<mc::TypeNotationSemestrielle>(ASemestre), true, n));
    return n;
  }
  // The period row of a service, 0 when none.
  Cardinal Rang(Cardinal APeriode, Cardinal AService) {
    return Relations().NumeroArticleDePeriodeNotationEtService(APeriode, AService);
  }
  String Nom() { return u"N" + String(1, char16_t(u'a' + FNoms++)); }
  bool Active(Cardinal APeriode, Cardinal AService) { return Relations().Get(Rang(APeriode, AService)).PeriodeActive; }

  as::TXiPeriodeNotation& Periodes() { return *C.Base->XiPeriodeNotation(); }
  as::TXiService& Services() { return *C.Base->XiService(); }
  as::TXiRelationPeriodeNotationService& Relations() { return *C.Base->XiRelationPeriodeNotationService(); }

  TCoteVlq C;
  bool FCrees = (C.Creer<TServicePeriodeNotation>(), C.Creer<TServiceRelationPeriodeNotationService>(),
                 C.Creer<TServiceRelationNiveauPeriodeNotation>(), true);
  TRef<mc::IServicePeriodeNotation> P = mc::Acceder<mc::IServicePeriodeNotation>(C.Liste);
  TRef<mc::IServiceRelationPeriodeNotationService> R = mc::Acceder<mc::IServiceRelationPeriodeNotationService>(C.Liste);

 private:
  Cardinal FMatiere = 0;
  int FNoms = 0;
};

TEST_F(PeriodesNotation, CreateTakesOnlyTheSubdivisionOfItsOwnKind) {
  struct Cas {
    TypeGenreNotation Genre;
    TypeNotationTrimestrielle Trimestre;
    TypeNotationSemestrielle Semestre;
  };
  const Cas cas[] = {
      {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre2},
      {TypeGenreNotation::Trimestrielle, TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre1},
      {TypeGenreNotation::Annuelle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1},
  };
  int i = 0;
  for (const Cas& c : cas) {
    const Cardinal n = Creer(u"Periode " + String(1, char16_t(u'0' + ++i)), c.Genre,
                             TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre2);
    const auto infos = Periodes().Get(n).InfosPeriodeNotation;
    EXPECT_EQ(infos.GenreNotation, c.Genre) << i;
    EXPECT_EQ(infos.NotationTrimestrielle, c.Trimestre) << i;
    EXPECT_EQ(infos.NotationSemestrielle, c.Semestre) << i;
    EXPECT_TRUE(Periodes().Get(n).Modifiable);
  }
}

TEST_F(PeriodesNotation, CreateAttachesThePeriodToEveryServiceButTheClassSharesOfGroups) {
  const Cardinal semestres = Classe(TypeGenreNotation::Semestrielle);
  const Cardinal trimestres = Classe(TypeGenreNotation::Trimestrielle);
  const Cardinal groupe = Groupe(TypeGenreNotation::Trimestrielle);
  const Cardinal melange = Groupe(TypeGenreNotation::Multiple);
  const Cardinal deClasse = Service(semestres, 0);
  const Cardinal sousService = Service(semestres, 0, deClasse);
  const Cardinal autreClasse = Service(trimestres, 0);
  const Cardinal deGroupe = Service(0, groupe);
  const Cardinal partie = Service(semestres, groupe, deGroupe);
  const Cardinal deMelange = Service(0, melange);
  const Cardinal sansRien = Service(0, 0);

  const Cardinal n = Creer(u"Trimestre 1", TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre3,
                           TypeNotationSemestrielle::Semestre2);
  EXPECT_EQ(Periodes().Get(n).InfosPeriodeNotation.NotationSemestrielle, TypeNotationSemestrielle::Semestre2);
  EXPECT_EQ(Periodes().Get(n).InfosPeriodeNotation.NotationTrimestrielle, TypeNotationTrimestrielle::Trimestre1);
  EXPECT_EQ(Rang(n, partie), 0u);
  EXPECT_EQ(Relations().NombreArticles(), 6);
  // Active where the period is of the kind that marks the service.
  const std::pair<Cardinal, bool> attendus[] = {{deClasse, true},  {sousService, true}, {autreClasse, false},
                                                {deGroupe, false}, {deMelange, true},   {sansRien, false}};
  for (auto [service, active] : attendus) {
    ASSERT_NE(Rang(n, service), 0u) << service;
    EXPECT_EQ(Active(n, service), active) << service;
  }
  // A second period leaves the rows of the first alone and adds its own.
  const Cardinal t = Creer(u"T2", TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(Relations().NombreArticles(), 12);
  EXPECT_TRUE(Active(t, autreClasse));
  EXPECT_TRUE(Active(t, deGroupe));
  EXPECT_FALSE(Active(t, deClasse));
}

TEST_F(PeriodesNotation, CreateAttachesEveryClassWithoutARowThroughTheClassService) {
  const Cardinal a = Classe(TypeGenreNotation::Trimestrielle);
  const Cardinal b = Classe(TypeGenreNotation::Semestrielle);
  const Cardinal existante = Periode(TypeGenreNotation::Trimestrielle, u"T1");
  Ligne(C.Base->XiRelationPeriodeNotationClasse(), [&](auto& r) {
    r.NumeroClasse = a;
    r.NumeroPeriodeNotation = existante;
  });
  // Without the class service the period is created all the same.
  const Cardinal sans = Creer(u"Sans", TypeGenreNotation::Annuelle);
  EXPECT_TRUE(Periodes().Existe(sans));

  auto faux = core::CreerRef<TFauxRelationPeriodeNotationClasse>();
  C.Recenser<mc::IServiceRelationPeriodeNotationClasse>(faux.Get());
  EXPECT_TRUE(AttacherPeriodeNotationAuxClasses(*C.Base, C.Liste, existante));
  // Every class but the one that has its row.
  std::vector<std::pair<Cardinal, Cardinal>> attendus;
  for (const Cardinal c : C.Base->XiClasse()->NumerosArticles())
    if (c != a) attendus.push_back({existante, c});
  EXPECT_EQ(faux->Appels, attendus);
  EXPECT_NE(std::find(attendus.begin(), attendus.end(), std::pair<Cardinal, Cardinal>{existante, b}), attendus.end());
  EXPECT_FALSE(AttacherPeriodeNotationAuxClasses(*C.Base, C.Liste, existante + 50));
}

TEST_F(PeriodesNotation, LabelsAreCutTo20AndOnlyModifiableRowsAreRenamed) {
  const Cardinal n = Creer(String(25, u'x'), TypeGenreNotation::Annuelle);
  EXPECT_EQ(Periodes().Get(n).Libelle.VersChaine(), String(20, u'x'));
  ASSERT_FALSE(P->ModifierLibelle(n, u"Bilan de l'année scolaire"));
  EXPECT_EQ(Periodes().Get(n).Libelle.VersChaine(), u"Bilan de l'année sco");

  const Cardinal fige = Periode(TypeGenreNotation::Trimestrielle, u"Figé", false);
  EXPECT_THROW(core::IgnorerResultat(P->ModifierLibelle(fige, u"Autre"), u"it raises"), std::exception);
  EXPECT_EQ(Periodes().Get(fige).Libelle.VersChaine(), u"Figé");
  // The dates of such a row are set all the same.
  ASSERT_FALSE(P->ModifierDateDebut(fige, 46000));
  ASSERT_FALSE(P->ModifierDateFin(fige, 46090));
  EXPECT_EQ(Periodes().Get(fige).DateDebut, 46000);
  EXPECT_EQ(Periodes().Get(fige).DateFin, 46090);
  EXPECT_THROW(core::IgnorerResultat(P->ModifierDateFin(fige + 40, 1), u"it raises"), std::exception);
  EXPECT_THROW(core::IgnorerResultat(P->Supprimer(fige), u"it raises"), std::exception);
  EXPECT_TRUE(Periodes().Existe(fige));
}

TEST_F(PeriodesNotation, WholeRecordsKeepTheStoredIdentAndCreateNoLinks) {
  Service(Classe(TypeGenreNotation::Annuelle), 0);
  as::TypePeriodeNotation p;
  Periodes().InitialiserArticle(p);
  p.Libelle = u"Modèle";
  p.Modifiable = true;
  Cardinal n = 0;
  ASSERT_FALSE(P->CreerSurModele(reinterpret_cast<const mc::TypePeriodeNotation&>(p), n));
  EXPECT_EQ(Periodes().Get(n).Libelle.VersChaine(), u"Modèle");
  EXPECT_EQ(Relations().NombreArticles(), 0);
  const Cardinal ident = Periodes().Get(n).Ident;
  p.Ident = ident + 100;
  p.Libelle = u"Changé";
  ASSERT_FALSE(P->Modifier(n, reinterpret_cast<const mc::TypePeriodeNotation&>(p)));
  EXPECT_EQ(Periodes().Get(n).Ident, ident);
  EXPECT_EQ(Periodes().Get(n).Libelle.VersChaine(), u"Changé");
}

TEST_F(PeriodesNotation, DeletingAPeriodTakesItsLinksInOrder) {
  auto devoirs = core::CreerRef<TFauxRelationDevoirService>(*C.Base);
  C.Recenser<mc::IServiceRelationDevoirService>(devoirs.Get());
  const Cardinal classe = Classe(TypeGenreNotation::Trimestrielle);
  const Cardinal service = Service(classe, 0);
  const Cardinal n = Creer(u"Option", TypeGenreNotation::Trimestrielle);
  const Cardinal autre = Creer(u"Autre", TypeGenreNotation::Trimestrielle);
  const auto lien = [&](Cardinal APrincipale, Cardinal ASecondaire) {
    const Cardinal devoir = Ligne(C.Base->XiDevoir(), [&](auto& d) { d.NumeroService = service; });
    return Ligne(C.Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = service;
      r.NumeroPeriodeNotationPrincipale = APrincipale;
      r.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
  };
  const Cardinal principal = lien(n, autre);
  const Cardinal secondaire = lien(autre, n);
  const Cardinal niveau = Ligne(C.Base->XiNiveau(), [](auto&) {});
  Cardinal rangNiveau = 0;
  ASSERT_FALSE(mc::Acceder<mc::IServiceRelationNiveauPeriodeNotation>(C.Liste)->Creer(n, niveau, rangNiveau));
  ASSERT_NE(Rang(n, service), 0u);

  ASSERT_FALSE(P->Supprimer(n));
  EXPECT_FALSE(Periodes().Existe(n));
  EXPECT_EQ(devoirs->Appels, (std::vector<std::string>{"SupprimerTableau", "ModifierPeriodeSecondaire"}));
  EXPECT_FALSE(C.Base->XiRelationDevoirService()->Existe(principal));
  ASSERT_TRUE(C.Base->XiRelationDevoirService()->Existe(secondaire));
  EXPECT_EQ(C.Base->XiRelationDevoirService()->Get(secondaire).NumeroPeriodeNotationPrincipale, autre);
  EXPECT_EQ(C.Base->XiRelationDevoirService()->Get(secondaire).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_EQ(Rang(n, service), 0u);
  EXPECT_NE(Rang(autre, service), 0u);
  EXPECT_FALSE(C.Base->XiRelationNiveauPeriodeNotation()->Existe(rangNiveau));
}

TEST_F(PeriodesNotation, ALinkWhoseServiceIsMissingRollsTheWholeDeletionBack) {
  const Cardinal classe = Classe(TypeGenreNotation::Trimestrielle);
  const Cardinal service = Service(classe, 0);
  const Cardinal n = Creer(u"Option", TypeGenreNotation::Trimestrielle);
  const Cardinal niveau = Ligne(C.Base->XiNiveau(), [](auto&) {});
  Cardinal rangNiveau = 0;
  ASSERT_FALSE(mc::Acceder<mc::IServiceRelationNiveauPeriodeNotation>(C.Liste)->Creer(n, niveau, rangNiveau));
  const Cardinal rangService = Rang(n, service);
  ASSERT_NE(rangService, 0u);
  // Each table below is reached after the service links are gone; none of
  // their services is registered.
  const std::function<void(Cardinal)> lignes[] = {
      [&](Cardinal p) {
        Ligne(C.Base->XiRelationPeriodeNotationClasse(), [&](auto& r) {
          r.NumeroClasse = classe;
          r.NumeroPeriodeNotation = p;
        });
      },
      [&](Cardinal p) { Ligne(C.Base->XiCoefficientGeneral(), [&](auto& r) { r.NumeroPeriodeNotation = p; }); },
      [&](Cardinal p) {
        Ligne(C.Base->XiRelationPeriodeNotationEleve(), [&](auto& r) { r.NumeroPeriodeNotation = p; });
      },
  };
  for (const auto& ligne : lignes) {
    C.Base->XiRelationPeriodeNotationClasse()->Vider();
    C.Base->XiCoefficientGeneral()->Vider();
    C.Base->XiRelationPeriodeNotationEleve()->Vider();
    ligne(n);
    EXPECT_THAT(Message([&] { core::IgnorerResultat(P->Supprimer(n), u"it raises"); }),
                HasSubstr("Service non recensé"));
    EXPECT_TRUE(Periodes().Existe(n));
    EXPECT_TRUE(Relations().Existe(rangService));
    EXPECT_EQ(Rang(n, service), rangService);
    EXPECT_TRUE(C.Base->XiRelationNiveauPeriodeNotation()->Existe(rangNiveau));
  }
}

TEST_F(PeriodesNotation, RowsOfTheProvisionalTablesHoldThePeriodAgainstDeletion) {
  const Cardinal n = Creer(u"Option", TypeGenreNotation::Trimestrielle);
  const auto periode = [&](auto& r) { r.NumeroPeriodeNotation = n; };
  // Each makes a row of the period in one table and gives that table back.
  const std::function<objectdb::TXiClientServeur_*()> lignes[] = {
      [&] { return Ligne(C.Base->XiAppreciation(), periode), C.Base->XiAppreciation(); },
      [&] { return Ligne(C.Base->XiJeuCoefficient(), periode), C.Base->XiJeuCoefficient(); },
      [&] { return Ligne(C.Base->XiCoefficientGeneral(), periode), C.Base->XiCoefficientGeneral(); },
      [&] { return Ligne(C.Base->XiRelationEleveJeuCoefficient(), periode), C.Base->XiRelationEleveJeuCoefficient(); },
  };
  for (const auto& ligne : lignes) {
    objectdb::TXiClientServeur_* table = ligne();
    EXPECT_THAT(Message([&] { core::IgnorerResultat(P->Supprimer(n), u"it raises"); }),
                HasSubstr("Service non recensé"));
    EXPECT_TRUE(Periodes().Existe(n));
    // Without the service that would have deleted the row, the table refuses.
    EXPECT_THROW(Periodes().DetruireCS(n), std::exception);
    table->Vider();
  }
}

TEST_F(PeriodesNotation, AServiceRowMayHaveNoPeriodButNeedsAService) {
  const Cardinal service = Service(Classe(TypeGenreNotation::Annuelle), 0);
  Cardinal n = 0;
  ASSERT_FALSE(R->Creer(0, service, n));
  EXPECT_EQ(Relations().Get(n).NumeroPeriodeNotation, 0u);
  EXPECT_EQ(Relations().Get(n).NumeroService, service);
  EXPECT_TRUE(Relations().Get(n).PeriodeActive);
  EXPECT_EQ(Relations().Get(n).CoefficientService, 256);
  const Cardinal avant = Relations().NombreArticles();
  EXPECT_THROW(core::IgnorerResultat(R->Creer(77, service, n), u"it raises"), std::exception);
  EXPECT_THROW(core::IgnorerResultat(R->Creer(0, service + 50, n), u"it raises"), std::exception);
  EXPECT_EQ(Relations().NombreArticles(), avant);
}

TEST_F(PeriodesNotation, SettersWriteTheirOneField) {
  const Cardinal service = Service(Classe(TypeGenreNotation::Annuelle), 0);
  Cardinal n = 0;
  ASSERT_FALSE(R->Creer(0, service, n));
  const auto arrondi = Contrat<mc::TypeArrondi>(as::TypeArrondi::DemiPointLePlusProche);
  const auto arrondi2 = Contrat<mc::TypeArrondi>(as::TypeArrondi::PointSuperieur);
  ASSERT_FALSE(R->ModifierPeriodeActive(n, false));
  ASSERT_FALSE(R->ModifierMoyenneParSousMatiere(n, true));
  ASSERT_FALSE(R->ModifierRefBulletinSurLaClasse(n, true));
  ASSERT_FALSE(R->ModifierAvecBonus(n, true));
  ASSERT_FALSE(R->ModifierUniquementNotesSupA10(n, true));
  ASSERT_FALSE(R->ModifierCoefficientService(n, 512));
  ASSERT_FALSE(R->ModifierCoefficientNoteHaute(n, 0x10000 + 300));  // kept in 16 bits
  ASSERT_FALSE(R->ModifierCoefficientNoteBasse(n, 128));
  ASSERT_FALSE(R->ModifierArrondi(n, arrondi));
  ASSERT_FALSE(R->ModifierArrondiMoyClasseGroupe(n, arrondi2));
  const auto r = Relations().Get(n);
  EXPECT_FALSE(r.PeriodeActive);
  EXPECT_TRUE(r.MoyenneParSousMatiere && r.RefBulletinSurLaClasse && r.AvecBonus && r.UniquementNotesSupA10);
  EXPECT_EQ(r.CoefficientService, 512);
  EXPECT_EQ(r.CoefficientNoteHaute, 300);
  EXPECT_EQ(r.CoefficientNoteBasse, 128);
  EXPECT_EQ(r.Arrondi, as::TypeArrondi::DemiPointLePlusProche);
  EXPECT_EQ(r.ArrondiMoyClasseGroupe, as::TypeArrondi::PointSuperieur);
  EXPECT_EQ(r.NumeroService, service);
  EXPECT_THROW(core::IgnorerResultat(R->ModifierAvecBonus(n + 9, true), u"it raises"), std::exception);

  auto modele = r;
  modele.Ident = r.Ident + 9;
  modele.VolumeHoraire = 3;
  ASSERT_FALSE(R->Modifier(n, reinterpret_cast<const mc::TypeRelationPeriodeNotationService&>(modele)));
  EXPECT_EQ(Relations().Get(n).Ident, r.Ident);
  EXPECT_EQ(Relations().Get(n).VolumeHoraire, 3u);
}

TEST_F(PeriodesNotation, SwitchingTheActivityTwiceGivesTheFirstStateBackAndCarriesItDown) {
  const Cardinal classe = Classe(TypeGenreNotation::Trimestrielle);
  const Cardinal groupe = Groupe(TypeGenreNotation::Trimestrielle);
  const Cardinal pere = Service(classe, 0);
  const Cardinal fils = Service(classe, 0, pere);
  const Cardinal voisin = Service(classe, 0);
  const Cardinal deGroupe = Service(0, groupe);
  const Cardinal filsDeGroupe = Service(0, groupe, deGroupe);
  const Cardinal n = Creer(u"T1", TypeGenreNotation::Trimestrielle);
  ASSERT_TRUE(Active(n, pere) && Active(n, fils) && Active(n, voisin) && Active(n, filsDeGroupe));

  ASSERT_FALSE(R->InverserActivitePeriode(Rang(n, pere)));
  EXPECT_FALSE(Active(n, pere));
  EXPECT_FALSE(Active(n, fils));
  EXPECT_TRUE(Active(n, voisin));
  EXPECT_TRUE(Active(n, filsDeGroupe));
  ASSERT_FALSE(R->InverserActivitePeriode(Rang(n, pere)));
  EXPECT_TRUE(Active(n, pere));
  EXPECT_TRUE(Active(n, fils));

  // A group's service carries its sub-services along the same way.
  ASSERT_FALSE(R->InverserActivitePeriode(Rang(n, deGroupe)));
  EXPECT_FALSE(Active(n, filsDeGroupe));
  EXPECT_TRUE(Active(n, fils));
  EXPECT_THROW(core::IgnorerResultat(R->InverserActivitePeriode(0), u"it raises"), std::exception);
  EXPECT_TRUE(ActualiserActivitePeriodeDuService(*C.Base, C.Liste, 999));
}

class RelationsPeriodeService : public PeriodesNotation {
 protected:
  Cardinal Eleve() {
    return Ligne(C.Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = Nom(); });
  }
  Cardinal Bonus(Cardinal ARelation) {
    const Cardinal e = Eleve();
    return Ligne(C.Base->XiRelationEleveService(), [&](as::TypeRelationEleveService& r) {
      r.NumeroEleve = e;
      r.NumeroRelationPeriodeNotationService = ARelation;
    });
  }
  void SetUp() override {
    Faux = core::CreerRef<TFauxRelationEleveService>(*C.Base);
    C.Recenser<mc::IServiceRelationEleveService>(Faux.Get());
    Service_ = Service(Classe(TypeGenreNotation::Trimestrielle), 0);
    Periode_ = Creer(u"T1", TypeGenreNotation::Trimestrielle);
    Ligne_ = Rang(Periode_, Service_);
  }
  TRef<TFauxRelationEleveService> Faux;
  Cardinal Periode_ = 0, Service_ = 0, Ligne_ = 0;
};

TEST_F(RelationsPeriodeService, DeletingARowDeletesItsStudentsRowsFirst) {
  const Cardinal a = Bonus(Ligne_), b = Bonus(Ligne_);
  ASSERT_FALSE(R->Supprimer(Ligne_));
  EXPECT_EQ(Faux->Options, std::vector<TypeOptionOperationTableau>{TypeOptionOperationTableau::OOT_ContinuerSiErreur});
  EXPECT_FALSE(Relations().Existe(Ligne_));
  EXPECT_FALSE(C.Base->XiRelationEleveService()->Existe(a));
  EXPECT_FALSE(C.Base->XiRelationEleveService()->Existe(b));
  EXPECT_THROW(core::IgnorerResultat(R->Supprimer(0), u"it raises"), std::exception);
}

TEST_F(RelationsPeriodeService, AStudentRowThatStaysRollsEverythingBack) {
  const Cardinal a = Bonus(Ligne_), b = Bonus(Ligne_), c = Bonus(Ligne_);
  Faux->Bloque = b;
  EXPECT_THROW(core::IgnorerResultat(R->Supprimer(Ligne_), u"it raises"), std::exception);
  EXPECT_TRUE(Relations().Existe(Ligne_));
  for (const Cardinal e : {a, b, c}) {
    ASSERT_TRUE(C.Base->XiRelationEleveService()->Existe(e)) << e;
    EXPECT_EQ(C.Base->XiRelationEleveService()->Get(e).NumeroRelationPeriodeNotationService, Ligne_);
  }
}

TEST_F(RelationsPeriodeService, TheArrayDeletionGoesOnPastAFailureOnlyWhenAsked) {
  const Cardinal autre = Rang(Creer(u"T2", TypeGenreNotation::Trimestrielle), Service_);
  const Cardinal troisieme = Rang(Creer(u"T3", TypeGenreNotation::Trimestrielle), Service_);
  Faux->Bloque = Bonus(autre);
  auto r = R->SupprimerTableau({Ligne_, autre, troisieme}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(Relations().Existe(Ligne_));
  EXPECT_TRUE(Relations().Existe(autre));
  EXPECT_FALSE(Relations().Existe(troisieme));
  EXPECT_FALSE(R->SupprimerTableau({}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
}

// A web server's list loaded from a database server's over the in-process loopback.
TEST(PeriodesNotationADistance, AnArrayOfServiceRowsIsDeletedOnTheServerByIdent) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  serveur.Creer<TServiceRelationPeriodeNotationService>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  // The same rows on both sides, under other numbers on the server.
  const Cardinal ailleurs = Ligne(serveur.Base->XiService(), [](auto& s) { s.NumeroMatiere = 99; });
  const Cardinal reste = Ligne(serveur.Base->XiRelationPeriodeNotationService(), [&](auto& r) {
    r.Ident = 600;
    r.NumeroService = ailleurs;
  });
  std::vector<Cardinal> numeros[2];
  for (auto* cote : {&client, &serveur}) {
    for (const Cardinal i : {1u, 2u, 3u}) {
      const Cardinal service = Ligne(cote->Base->XiService(), [&](auto& s) {
        s.Ident = 500 + i;
        s.NumeroMatiere = i;
      });
      numeros[cote == &serveur].push_back(Ligne(cote->Base->XiRelationPeriodeNotationService(), [&](auto& r) {
        r.Ident = 600 + i;
        r.NumeroService = service;
      }));
    }
  }
  auto distant = mc::Acceder<mc::IServiceRelationPeriodeNotationService>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceRelationPeriodeNotationService*>(distant.Get()), nullptr);  // the remote stub
  auto& t = *serveur.Base->XiRelationPeriodeNotationService();
  ASSERT_NE(numeros[0][0], numeros[1][0]);
  EXPECT_FALSE(
      distant->SupprimerTableau({numeros[0][0], numeros[0][2]}, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_FALSE(t.Existe(numeros[1][0]));
  EXPECT_TRUE(t.Existe(numeros[1][1]));
  EXPECT_FALSE(t.Existe(numeros[1][2]));
  EXPECT_TRUE(t.Existe(reste));
}

}  // namespace
}  // namespace services::product::essai::service_periode_notation_test
