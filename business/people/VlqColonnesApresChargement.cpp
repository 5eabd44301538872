#include "business/people/VlqColonnesApresChargement.h"

#include "business/assessment/VlqInfosColonnes.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "platform/GardeSortie.h"

namespace business::people {

namespace {

// No current teacher is set.
bool SansProfesseurCourant() { return !business::assessment::IlYAUnProfesseurCourant(); }

}  // namespace

void InstallerConditionsColonnes() {
  auto& c = business::assessment::ConditionsColonnes();
  c.AdministrateurDuMonoProfil = UtilisateurConnecteEstAdministrateur;
  c.AdministrateurAvecGestionENT = UtilisateurConnecteGereIdentifiantsENT;
  c.SansProfesseurCourant = SansProfesseurCourant;
  c.DroitGroupeUtilisateurConnecte = [] {
    if (!SansProfesseurCourant()) return false;
    TypeDroitsGroupe d;
    GetDroitsUtilisateurConnecte(d);
    return d.Droit(79);
  };
}

void MettreAJourColonnesApresChargement(Cardinal ARangBase) {
  EmpilerRangBaseCourante();
  const platform::GardeSortie remettre([] { DepilerRangBaseCourante(); });
  AffecterRangBaseCourante(ARangBase);
  InstallerConditionsColonnes();
  business::assessment::MettreAJourInfosColonnes();
}

}  // namespace business::people
