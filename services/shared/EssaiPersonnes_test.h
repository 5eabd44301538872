#pragma once
// A product base with the services of the per-person records (logins,
// contact rows), the tables their proxies name stored, fakes of the
// people's services they call and a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Authentifiant.h"
#include "services/shared/ImplServiceQdr_AutorisationPersonnel.h"
#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/ImplServiceQdr_Discipline.h"

namespace services::shared::essai {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using model::queries::essai::Ligne;
namespace sh = model::shared;

class TEssaiPersonnes : public ::testing::Test {
 protected:
  static constexpr double kMaintenant = 46000.5;

  TEssaiPersonnes();
  ~TEssaiPersonnes() override;

  Cardinal Login(const String& ALogin, sh::TypeGenreConnexion AConnexion = sh::TypeGenreConnexion::GConnex_PersonnelProfs,
                 sh::TypeGenreAuthentifiant AGenre = sh::TypeGenreAuthentifiant::GAut_Marvix);
  Cardinal Contact(const String& AIndicatif = u"+33");
  // Each person gets a name of its own: the names are unique keys.
  template <class F>
  Cardinal Professeur(F&& ARemplir) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = Nom(u"PROFESSEUR");
      ARemplir(p);
    });
  }
  template <class F>
  Cardinal Parent(F&& ARemplir) {
    return Ligne(Base->XiResponsable(), std::forward<F>(ARemplir));
  }
  template <class F>
  Cardinal Personnel(F&& ARemplir) {
    return Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
      p.Nom = Nom(u"PERSONNEL");
      ARemplir(p);
    });
  }
  String Nom(String APrefixe);
  int FPersonnes = 0;

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  platform::HorlogeManuelle* Horloge = nullptr;
  TServiceAuthentifiant* Authentifiants = nullptr;
  TServiceCoordonnees* Coordonnees = nullptr;
  TServiceAutorisationPersonnel* ProfilsPersonnel = nullptr;
  TServiceAutorisationProfesseur* ProfilsProfesseur = nullptr;
  TServiceDiscipline* Disciplines = nullptr;
};

// The contract's view of a table's row.
template <class C, class M>
const C& Contrat(const M& ALigne) {
  return reinterpret_cast<const C&>(ALigne);
}

}  // namespace services::shared::essai
