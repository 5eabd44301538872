// The bodies of the per-person records' fixture, compiled once per test
// binary: its base, its stored tables and its services are built here
// rather than in every test unit.
#include "services/shared/EssaiPersonnes_test.h"

#include <utility>

#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace services::shared::essai {

TEssaiPersonnes::TEssaiPersonnes() {
  platform::ReinitialiserContexteProcessus();
  auto horloge = std::make_unique<platform::HorlogeManuelle>(kMaintenant);
  Horloge = horloge.get();
  platform::InstallerHorloge(std::move(horloge));
  Net.SetBaseXi(Base.get());
  Persister(Net, Base.get(), Base->XiAuthentifiant(), u"Authentifiant");
  Persister(Net, Base.get(), Base->XiCoordonnees(), u"Coordonnees");
  Persister(Net, Base.get(), Base->XiVille(), u"Ville");
  Persister(Net, Base.get(), Base->XiDepartement(), u"Departement");
  Persister(Net, Base.get(), Base->XiPays(), u"Pays");
  Persister(Net, Base.get(), Base->XiAutorisationPersonnel(), u"AutorisationPersonnel");
  Persister(Net, Base.get(), Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
  Persister(Net, Base.get(), Base->XiDiscipline(), u"Discipline");
  Persister(Net, Base.get(), Base->XiDisciplineGEP(), u"DisciplineGEP");
  Authentifiants = CreerService<TServiceAuthentifiant>(&Liste, Base.get(), &Net).Get();
  Coordonnees = CreerService<TServiceCoordonnees>(&Liste, Base.get(), &Net).Get();
  ProfilsPersonnel = CreerService<TServiceAutorisationPersonnel>(&Liste, Base.get(), &Net).Get();
  ProfilsProfesseur = CreerService<TServiceAutorisationProfesseur>(&Liste, Base.get(), &Net).Get();
  Disciplines = CreerService<TServiceDiscipline>(&Liste, Base.get(), &Net).Get();
}

TEssaiPersonnes::~TEssaiPersonnes() {
  Liste.Vider();
  Net.SetBaseXi(nullptr);
  platform::InstallerHorloge(nullptr);
  platform::ReinitialiserContexteProcessus();
}

Cardinal TEssaiPersonnes::Login(const String& ALogin, sh::TypeGenreConnexion AConnexion,
                                sh::TypeGenreAuthentifiant AGenre) {
  return Ligne(Base->XiAuthentifiant(), [&](sh::TypeAuthentifiant& a) {
    a.Login = core::ChaineVersLoginCrypte(ALogin);
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.DateModifMDP = 1000;
  });
}

Cardinal TEssaiPersonnes::Contact(const String& AIndicatif) {
  return Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) { c.TelephonePortable.Indicatif = AIndicatif; });
}

String TEssaiPersonnes::Nom(String APrefixe) { return APrefixe + static_cast<char16_t>(u'A' + ++FPersonnes); }

}  // namespace services::shared::essai
