#pragma once
// Helpers of the tables' tests.
#include <gtest/gtest.h>

#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "objectdb/BaseXi.h"
#include "objectdb/EssaiCreation_test.h"
#include "objectdb/XiClientServeur.h"

namespace model::shared::essai {

// Creates the row as the services do (a fresh ident, reference checks);
// 0 when an index refuses it, which the table raises.
template <class T, class R>
core::Cardinal Creer(T& ATable, R ALigne) {
  ALigne.Ident = ATable.GetIdentValide();
  return objectdb::essai::CreeOuRefusee(ATable, ALigne);
}

template <class F>
core::String Message(F&& AAction) {
  try {
    AAction();
  } catch (const objectdb::EExceptionXi& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

// A test base whose first tables are the addresses and logins that people's
// tables point to, added in the school base's order by InstancierAdresses.
class TBaseAvecAdresses : public objectdb::TBaseXi {
 public:
  TBaseAvecAdresses();

  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCivilite* Civilites = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiAuthentifiant* Authentifiants = nullptr;

 protected:
  void InstancierAdresses();
};

}  // namespace model::shared::essai
