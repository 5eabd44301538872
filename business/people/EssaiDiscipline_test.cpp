// The bodies of the discipline services' doubles and fixture, compiled once
// per test binary.
#include "business/people/EssaiDiscipline_test.h"

namespace business::people::essai {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
std::string Numeros(const core::TCardinalDynArray& ANumeros) {
  std::string r;
  for (const Cardinal n : ANumeros) r += (r.empty() ? "" : ",") + std::to_string(n);
  return r;
}

TDoubleService::TDoubleService() : core::TObjetInterfacable(true) {}

core::TRef<core::IResultat> TDoubleService::Noter(
      const std::string& AAppel, const std::function<void()>& AChangement) {
  Appels.push_back(AAppel);
  return RepondreEtAppliquer(Reponse, AChangement);
}

TServiceSanctionsEssai::TServiceSanctionsEssai(model::schoollife::TXiSanction* ATable) : Table(ATable) {}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierDateDebut(Cardinal ANumero, TDateTime ADate) {
  return Noter("ModifierDateDebut " + std::to_string(ANumero),
               [&] { Changer(ANumero, [&](auto& s) { s.DateDebut = ADate; }); });
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierDateFin(Cardinal ANumero, TDateTime ADate) {
  return Noter("ModifierDateFin " + std::to_string(ANumero),
               [&] { Changer(ANumero, [&](auto& s) { s.DateFin = ADate; }); });
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::DepersonnaliserTableau(const TNumeros& ATableau) {
  return Noter("DepersonnaliserTableau " + Numeros(ATableau));
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::SupprimerToutes(O AOption) {
  return Noter("SupprimerToutes " + std::to_string(static_cast<int>(AOption)));
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::Creer(const mc::TypeSanction&, Cardinal&) { return Noter("Creer"); }

TServiceSanctionsEssai::R TServiceSanctionsEssai::Modifier(Cardinal ANumero, const mc::TypeSanction&) {
  return Noter("Modifier");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierLettreType(Cardinal, Cardinal) {
  return Noter("ModifierLettreType");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierSMSType(Cardinal, Cardinal) {
  return Noter("ModifierSMSType");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierLettreTypeTableau(const TNumeros&, Cardinal, O) {
  return Noter("ModifierLettreTypeTableau");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierSMSTypeTableau(const TNumeros&, Cardinal, O) {
  return Noter("ModifierSMSTypeTableau");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierObjetDossier(Cardinal, Cardinal) {
  return Noter("ModifierObjetDossier");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierNatureSanction(Cardinal, Cardinal) {
  return Noter("ModifierNatureSanction");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierPersonnel(Cardinal, Cardinal) {
  return Noter("ModifierPersonnel");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierDate(Cardinal, TDateTime) { return Noter("ModifierDate"); }

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierCommentaire(Cardinal, const String&) {
  return Noter("ModifierCommentaire");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierEtatLettreEnvoyee(Cardinal, bool) {
  return Noter("ModifierEtatLettreEnvoyee");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierEtatLettreEnvoyeeDuTableau(const TNumeros&, bool, O) {
  return Noter("ModifierEtatLettreEnvoyeeDuTableau");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierEtatSMSEnvoyeDe(Cardinal, bool) {
  return Noter("ModifierEtatSMSEnvoyeDe");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierEtatSMSEnvoyeDuTableau(const TNumeros&, bool, O) {
  return Noter("ModifierEtatSMSEnvoyeDuTableau");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierDuree(Cardinal, double, mc::TypeGenreDureeSanction) {
  return Noter("ModifierDuree");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierGenreDuree(Cardinal, mc::TypeGenreDureeSanction) {
  return Noter("ModifierGenreDuree");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::ModifierDemiJourneeDebut(Cardinal, mc::TypeDemiJournee) {
  return Noter("ModifierDemiJourneeDebut");
}

TServiceSanctionsEssai::R TServiceSanctionsEssai::Supprimer(Cardinal) { return Noter("Supprimer"); }

TServiceSanctionsEssai::R TServiceSanctionsEssai::SupprimerTableau(const TNumeros&, O) {
  return Noter("SupprimerTableau");
}

bool TServiceSanctionsEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceSanction>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TServiceDossiersEssai::TServiceDossiersEssai(model::schoollife::TXiDossier* ADossiers,
                                             model::schoollife::TXiElementDossier* AElements)
    : Dossiers(ADossiers), Elements(AElements) {}

TServiceDossiersEssai::R TServiceDossiersEssai::Supprimer(Cardinal ANumero) {
  return Noter("Supprimer " + std::to_string(ANumero), [&] { Detruire(ANumero); });
}

TServiceDossiersEssai::R TServiceDossiersEssai::SupprimerTableau(const TNumeros& ATableau, O AOption) {
  return Noter("SupprimerTableau " + Numeros(ATableau) + " " + std::to_string(static_cast<int>(AOption)), [&] {
    for (const Cardinal n : ATableau) Detruire(n);
  });
}

TServiceDossiersEssai::R TServiceDossiersEssai::CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenre,
                                                                        Cardinal AElement, Cardinal AObjet,
                                                                        Cardinal& ANumeroCree) {
  return Noter("CreerPourElementDeGenre " + std::to_string(static_cast<int>(AGenre)) + " " +
                   std::to_string(AElement) + " " + std::to_string(AObjet),
               [&] {
                 ANumeroCree = Ligne(Dossiers, [&](model::schoollife::TypeDossier& d) {
                   d.NumeroEleve = Eleve;
                   d.NumeroObjetDossier = AObjet;
                 });
                 Ligne(Elements, [&](model::schoollife::TypeElementDossier& e) {
                   e.NumeroDossier = ANumeroCree;
                   e.GenreElement = static_cast<model::schoollife::TypeGenreElementDossier>(AGenre);
                   e.NumeroElement = AElement;
                 });
               });
}

TServiceDossiersEssai::R TServiceDossiersEssai::CreerSurModele(const mc::TypeDossier&, Cardinal&) {
  return Noter("CreerSurModele");
}

TServiceDossiersEssai::R TServiceDossiersEssai::Modifier(Cardinal, const mc::TypeDossier&) { return Noter("Modifier"); }

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierPublicationWeb(Cardinal, bool, bool) {
  return Noter("ModifierPublicationWeb");
}

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierObjetDeDossier(Cardinal, Cardinal) {
  return Noter("ModifierObjetDeDossier");
}

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierObjetDeTableau(const TNumeros&, Cardinal, O) {
  return Noter("ModifierObjetDeTableau");
}

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierPersonnel(Cardinal, Cardinal) {
  return Noter("ModifierPersonnel");
}

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierLieu(Cardinal, Cardinal) { return Noter("ModifierLieu"); }

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierVictime(Cardinal, Cardinal) { return Noter("ModifierVictime"); }

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierTemoin(Cardinal, Cardinal) { return Noter("ModifierTemoin"); }

TServiceDossiersEssai::R TServiceDossiersEssai::ModifierDeploye(Cardinal, bool) { return Noter("ModifierDeploye"); }

bool TServiceDossiersEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceDossier>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TServiceDossiersEssai::Detruire(Cardinal ANumero) {
  for (const Cardinal e : Elements->NumerosArticlesDeDossierNumero(ANumero)) Elements->DetruireArticle(e);
  Dossiers->DetruireArticle(ANumero);
}

void TFixtureDiscipline::SetUp() {
  TFixtureBase::SetUp();
  ServiceDossiers = core::CreerRef<TServiceDossiersEssai>(Base->XiDossier(), Base->XiElementDossier());
  Proxies.Ajouter<mc::IServiceDossier>(static_cast<mc::IServiceDossier*>(ServiceDossiers.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  Eleve1 = Eleve(u"DURAND");
  ServiceDossiers->Eleve = Eleve1;
  Motif = Objet(u"Insolence", C::CD_Comportement, true);
  Retenue = Ligne(Base->XiNaturePunition(), [](model::schoollife::TypeNaturePunition& n) {
    n.Libelle = model::shared::TypeChaineCourte50(u"Retenue");
    n.GenrePunition = model::schoollife::TypeGenrePunition::GP_Retenues;
  });
  Blame = Ligne(Base->XiNatureSanction(), [](model::schoollife::TypeNatureSanction& n) {
    n.Libelle = model::shared::TypeChaineCourte50(u"Blâme");
    n.GenreSanction = model::schoollife::TypeGenreSanction::GS_Blame;
  });
}

void TFixtureDiscipline::TearDown() {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  TFixtureBase::TearDown();
}

Cardinal TFixtureDiscipline::Objet(const String& ALibelle, C ACategorie, bool AObligatoire) {
  return Ligne(Base->XiObjetDossier(), [&](model::shared::TypeObjetDossier& o) {
    o.Libelle = ALibelle;
    o.GenreCategorieDossier = ACategorie;
    o.DossierObligatoire = AObligatoire;
  });
}

Cardinal TFixtureDiscipline::Dossier() {
  return Dossier([](model::schoollife::TypeDossier&) {});
}

Cardinal TFixtureDiscipline::Element(Cardinal ADossier, GE AGenre, Cardinal AEvenement) {
  return Ligne(Base->XiElementDossier(), [&](model::schoollife::TypeElementDossier& e) {
    e.NumeroDossier = ADossier;
    e.GenreElement = AGenre;
    e.NumeroElement = AEvenement;
  });
}

Cardinal TFixtureDiscipline::Punition(Cardinal AObjet) {
  return Punition([&](model::schoollife::TypePunition& p) { p.NumeroObjetDossier = AObjet; });
}

Cardinal TFixtureDiscipline::Sanction() {
  return Sanction([](model::schoollife::TypeSanction&) {});
}

Cardinal TFixtureDiscipline::Absence(Cardinal APlace) {
  return Ligne(Base->XiAbsenceEleve(), [&](model::schoollife::TypeAbsenceEleve& a) {
    a.NumeroEleve = Eleve1;
    a.PlaceDebut = APlace;
    a.PlaceFin = APlace + 1;
  });
}

Cardinal TFixtureDiscipline::Communication() {
  return Communication([](model::schoollife::TypeCommunication&) {});
}

Cardinal TFixtureDiscipline::Personnel(const String& ANom, const String& APrenom) {
  return Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
    p.Nom = ANom;
    p.Prenom = APrenom;
  });
}
#pragma GCC diagnostic pop

}  // namespace business::people::essai
