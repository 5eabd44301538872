// The bodies of the people layer's base fixture and service doubles,
// compiled once for every test unit that includes the fixture.
#include "business/people/EssaiBasePeople_test.h"

namespace business::people::essai {

const TDateTime kPremiere = D(2026, 9, 1);
const TDateTime kDerniere = D(2027, 7, 4);
const TDateTime kFinT1 = D(2026, 12, 1);
const TDateTime kFinT2 = D(2027, 3, 15);
const TDateTime kFinS1 = D(2027, 2, 1);

void PreparerBase(TBaseXiVlq& ABase) {
  using PO = TypePeriodeNotationOfficielle;
  auto& grille = *ABase.ParametresGrille();
  grille.Initialiser();
  grille.InitialiserJoursOuvres(grille.JoursOuvres());
  auto& annee = *ABase.ParametresAnnee();
  annee.SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
  const std::pair<PO, TDateTime> fins[] = {{PO::PremierTrimestre, kFinT1}, {PO::SecondTrimestre, kFinT2},
                                           {PO::TroisiemeTrimestre, kDerniere}, {PO::PremierSemestre, kFinS1},
                                           {PO::SecondSemestre, kDerniere}, {PO::PeriodeContinue, kDerniere}};
  for (const auto& [p, d] : fins) annee.SetDateFinPeriodeNotationOfficielle(p, d);
  auto* periodes = ABase.XiPeriodeNotation();
  for (const auto& std : model::assessment::kPeriodesStd) {
    const Cardinal n = Ligne(periodes, [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
}

TFixtureBase::TFixtureBase() = default;
TFixtureBase::~TFixtureBase() = default;

void TFixtureBase::SetUp() {
  platform::ReinitialiserContexteProcessus();
  PreparerBase(*Base);
  model::queries::TContexteBaseCourante::Recenser(*Base);
  AffecterRangBaseCourante(0);
}

void TFixtureBase::TearDown() {
  model::queries::TContexteBaseCourante::Retirer(*Base);
  platform::ReinitialiserContexteProcessus();
  business::assessment::InstallerBaseVlq({});
}

Cardinal TFixtureBase::Periode(const String& ALibelle, bool AModifiable, TDateTime ADebut, TDateTime AFin) {
  return Ligne(Base->XiPeriodeNotation(), [&](model::assessment::TypePeriodeNotation& p) {
    p.Libelle = model::assessment::TypeChaineCourte20(ALibelle);
    p.Modifiable = AModifiable;
    p.DateDebut = ADebut;
    p.DateFin = AFin;
  });
}

Cardinal TFixtureBase::Classe(const String& ANom) {
  return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) { c.Nom = decltype(c.Nom)(ANom); });
}

Cardinal TFixtureBase::Eleve(const String& ANom, const String& APrenom) {
  return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& r) {
    r.Nom = ANom;
    r.Prenom = APrenom;
  });
}

Cardinal TFixtureBase::Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  return Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
    r.NumeroClasse = AClasse;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

Cardinal TFixtureBase::NoteDatee(Cardinal AEleve, TDateTime ADate, model::assessment::TypeNote ANote,
                                 Cardinal* ADevoir) {
  if (!FServiceNotes) FServiceNotes = Ligne(Base->XiService(), [](model::assessment::TypeService&) {});
  const Cardinal d = Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& x) {
    x.NumeroService = FServiceNotes;
    x.DateDevoir = ADate;
  });
  if (ADevoir) *ADevoir = d;
  return Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
    x.NumeroDevoir = d;
    x.NumeroEleve = AEleve;
    x.Note = ANote;
  });
}

core::TRef<core::IResultat> RepondreEtAppliquer(TypeReponse AReponse, const std::function<void()>& AChangement) {
  if (AReponse == TypeReponse::Nil || AReponse == TypeReponse::Succes) AChangement();
  return business::assessment::essai::Repondre(AReponse);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
TServiceGroupesEssai::TServiceGroupesEssai(model::assessment::TXiRelationGroupeEleve* ATable)
    : core::TObjetInterfacable(true), Table(ATable) {}

core::TRef<core::IResultat> TServiceGroupesEssai::Appliquer(const char* AOperation, Cardinal ANumero,
                                                            const std::function<void()>& AChangement) {
  Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
  return RepondreEtAppliquer(Reponse, AChangement);
}
core::TRef<core::IResultat> TServiceGroupesEssai::ModifierDateDebut(Cardinal ANumero, TDateTime ADate) {
  return Changer("ModifierDateDebut", ANumero, [&](auto& r) { r.DateDebut = ADate; });
}
core::TRef<core::IResultat> TServiceGroupesEssai::ModifierDateFin(Cardinal ANumero, TDateTime ADate) {
  return Changer("ModifierDateFin", ANumero, [&](auto& r) { r.DateFin = ADate; });
}
core::TRef<core::IResultat> TServiceGroupesEssai::Detruire(Cardinal ANumero) {
  return Appliquer("Detruire", ANumero, [&] { Table->DetruireArticle(ANumero); });
}
core::TRef<core::IResultat> TServiceGroupesEssai::SupprimerEleveDuGroupe(Cardinal AEleve, Cardinal AGroupe,
                                                                         TDateTime ADebut, TDateTime AFin) {
  return Appliquer("SupprimerEleveDuGroupe", AGroupe, [&] {
    for (Cardinal n : Table->NumerosArticlesDEleveNumero(AEleve)) {
      auto r = Table->Get(n);
      if (r.NumeroGroupe != AGroupe || r.DateDebut > AFin || r.DateFin < ADebut) continue;
      if (r.DateDebut >= ADebut && r.DateFin <= AFin) {
        Table->DetruireArticle(n);
      } else if (r.DateDebut < ADebut) {
        r.DateFin = ADebut - 1;
        Table->ModifierArticle(n, r);
      } else {
        r.DateDebut = AFin + 1;
        Table->ModifierArticle(n, r);
      }
    }
  });
}
core::TRef<core::IResultat> TServiceGroupesEssai::SupprimerRelationGroupeEleve(Cardinal ANumero, TDateTime,
                                                                               TDateTime) {
  return Appliquer("SupprimerRelationGroupeEleve", ANumero, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::CreerSurModele(const model::contracts::TypeRelationGroupeEleve&,
                                                                 Cardinal&) {
  return Appliquer("CreerSurModele", 0, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::Creer(Cardinal, Cardinal, TDateTime, TDateTime, Cardinal&) {
  return Appliquer("Creer", 0, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::AjouterEleveAuGroupe(Cardinal, Cardinal AGroupe, TDateTime,
                                                                       TDateTime) {
  return Appliquer("AjouterEleveAuGroupe", AGroupe, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::Modifier(Cardinal ANumero,
                                                           const model::contracts::TypeRelationGroupeEleve&) {
  return Appliquer("Modifier", ANumero, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::ModifierDateDebutTableau(const core::TCardinalDynArray&, TDateTime,
                                                                           objectdb::TypeOptionOperationTableau) {
  return Appliquer("ModifierDateDebutTableau", 0, [] {});
}
core::TRef<core::IResultat> TServiceGroupesEssai::ModifierDateFinTableau(const core::TCardinalDynArray&, TDateTime,
                                                                         objectdb::TypeOptionOperationTableau) {
  return Appliquer("ModifierDateFinTableau", 0, [] {});
}
bool TServiceGroupesEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<model::contracts::IServiceRelationGroupeEleve>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}
#pragma GCC diagnostic pop

Cardinal Groupe(TBaseXiVlq& ABase, const String& ANom) {
  return Ligne(ABase.XiGroupe(), [&](model::assessment::TypeGroupe& g) { g.Nom = decltype(g.Nom)(ANom); });
}

Cardinal AppartenanceGroupe(TBaseXiVlq& ABase, Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
  return Ligne(ABase.XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
    r.NumeroGroupe = AGroupe;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

Cardinal Responsable(TBaseXiVlq& ABase, const String& ANom, const String& APrenoms, Cardinal ACivilite,
                     Cardinal ACoordonnees) {
  return Ligne(ABase.XiResponsable(), [&](model::shared::TypeResponsable& r) {
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ACivilite;
    r.NumeroCoordonnees = ACoordonnees;
    r.EstExtrait = false;
  });
}

Cardinal LienResponsable(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal) {
  return LienResponsable(ABase, AEleve, AResponsable, ALegal, [](auto&) {});
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
TServiceCoefficientsEssai::TServiceCoefficientsEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}

core::TRef<core::IResultat> TServiceCoefficientsEssai::Appliquer(const std::string& AAppel,
                                                                 const std::function<void()>& AChangement) {
  Appels.push_back(AAppel);
  return RepondreEtAppliquer(Reponse, AChangement);
}

core::TRef<core::IResultat> TServiceCoefficientsEssai::Creer(Cardinal AEleve, Cardinal AJeu, Cardinal APeriode,
                                                             Cardinal& ACree) {
  return Appliquer("Creer " + std::to_string(AJeu), [&] {
    ACree = Ligne(Base.XiRelationEleveJeuCoefficient(), [&](model::assessment::TypeRelationEleveJeuCoefficient& r) {
      r.NumeroEleve = AEleve;
      r.NumeroJeuCoefficient = AJeu;
      r.NumeroPeriodeNotation = APeriode;
    });
  });
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::ModifierJeuCoefficientTableauEleves(
    const core::TCardinalDynArray& AEleves, Cardinal AJeu, Cardinal APeriode, objectdb::TypeOptionOperationTableau) {
  return Appliquer("ModifierJeuCoefficientTableauEleves " + std::to_string(AJeu), [&] {
    auto* t = Base.XiRelationEleveJeuCoefficient();
    for (Cardinal e : AEleves) {
      const Cardinal n = t->NumeroArticleDEleveEtPeriodeNotation(e, APeriode);
      auto r = t->Get(n);
      r.NumeroJeuCoefficient = AJeu;
      t->ModifierArticle(n, r);
    }
  });
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::CreerSurModele(
    const model::contracts::TypeRelationEleveJeuCoefficient&, Cardinal&) {
  return Appliquer("CreerSurModele", [] {});
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::Modifier(
    Cardinal ANumero, const model::contracts::TypeRelationEleveJeuCoefficient&) {
  return Appliquer("Modifier", [] {});
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::SupprimerTableau(const core::TCardinalDynArray&,
                                                                        objectdb::TypeOptionOperationTableau) {
  return Appliquer("SupprimerTableau", [] {});
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::Supprimer(Cardinal ANumero) {
  return Appliquer("Supprimer " + std::to_string(ANumero), [&] {
    if (SupprimerCoefficients) Base.XiCoefficientGeneral()->DetruireArticle(ANumero);
    else Base.XiRelationEleveJeuCoefficient()->DetruireArticle(ANumero);
  });
}

core::TRef<core::IResultat> TServiceCoefficientsEssai::Creer(Cardinal AMatiere, Cardinal ASimulation, Cardinal AJeu,
                                                             Cardinal AClasse, Cardinal ACoefficient,
                                                             Cardinal APeriode, Cardinal& ACree) {
  return Appliquer("Creer " + std::to_string(ACoefficient), [&] {
    ACree = Ligne(Base.XiCoefficientGeneral(), [&](model::assessment::TypeCoefficientGeneral& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroSimulation = ASimulation;
      r.NumeroJeuCoefficient = AJeu;
      r.NumeroClasse = AClasse;
      r.Coefficient = static_cast<uint16_t>(ACoefficient);
      r.NumeroPeriodeNotation = APeriode;
    });
  });
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::ModifierValeurCoefficient(Cardinal ANumero,
                                                                                 Cardinal ACoefficient) {
  return Appliquer("ModifierValeurCoefficient " + std::to_string(ACoefficient), [&] {
    auto r = Base.XiCoefficientGeneral()->Get(ANumero);
    r.Coefficient = static_cast<uint16_t>(ACoefficient);
    Base.XiCoefficientGeneral()->ModifierArticle(ANumero, r);
  });
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::CreerSurModele(const model::contracts::TypeCoefficientGeneral&,
                                                                      Cardinal&) {
  return Appliquer("CreerSurModele", [] {});
}
core::TRef<core::IResultat> TServiceCoefficientsEssai::Modifier(Cardinal,
                                                                const model::contracts::TypeCoefficientGeneral&) {
  return Appliquer("Modifier", [] {});
}

bool TServiceCoefficientsEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<model::contracts::IServiceRelationEleveJeuCoefficient>(this, AIID, AObjet) ||
         Offrir<model::contracts::IServiceCoefficientGeneral>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}
#pragma GCC diagnostic pop

}  // namespace business::people::essai
