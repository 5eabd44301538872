#pragma once
// A base of the contact, place, establishment and person tables the contact,
// establishment, registry and person queries read, with those queries built
// over it as the school base builds them. People may lack a contact row or
// login records, as in a base being filled.
#include <gtest/gtest.h>

#include <functional>

#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Personne.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::queries::essai {

namespace s = model::shared;
using core::Cardinal;
using core::String;
using s::essai::Creer;

class TBaseContacts : public s::essai::TBaseAvecAdresses {
 public:
  TBaseContacts();
  ~TBaseContacts() override;
  void InstancierTables() override;

  // --- places
  Cardinal Departement(const String& ACode);
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement = 0);
  Cardinal UnPays(const String& ANom);
  // A new contact row, changed by ARemplir.
  Cardinal Contact(const std::function<void(s::TypeCoordonnees&)>& ARemplir);
  Cardinal ContactEnVille(Cardinal AVille);

  // --- people
  Cardinal Responsable(const String& ANom, const String& APrenoms, Cardinal AContact = 0,
                       Cardinal AIdentSconet = s::kIdentSconetAucun, Cardinal ACivilite = 0);
  Cardinal Professeur(const String& ANom, const String& APrenom, Cardinal AContact = 0);
  Cardinal Personnel(const String& ANom, const String& APrenom, Cardinal AContact = 0);
  Cardinal Inspecteur(const String& ANom, const String& APrenom, Cardinal AContact = 0);

  // --- establishments
  Cardinal Etablissement(const String& ANom, const String& ARNE = u"", Cardinal AContact = 0);
  Cardinal EtablissementBase(s::TypeRangEtablissement ARang, Cardinal AEtablissement, core::TDateTime ADateSconet = 0);

  model::params::TParametresRessources Ressources;
  s::TXiEtablissement* Etablissements = nullptr;
  s::TXiEtablissementBase* EtablissementsBase = nullptr;
  s::TXiInspecteurPedagogique* Inspecteurs = nullptr;
  s::TXiResponsable* Responsables = nullptr;
  s::TXiProfesseur* Professeurs = nullptr;
  s::TXiPersonnel* Personnels = nullptr;
};

// The base with its queries, in the school base's creation order.
struct TContacts : TBaseContacts {
  TContacts();
  ~TContacts() override;
  TRequetesCoordonnees RequetesCoordonnees{Coordonnees, Villes, Pays, Departements};
  TRequetesEtablissement RequetesEtablissement{Etablissements, Coordonnees, Villes, Pays, Departements,
                                               &RequetesCoordonnees};
  TRequetesPersonne RequetesPersonne{Professeurs, Responsables, Personnels, Inspecteurs, &RequetesCoordonnees};
  TRequetesSconet RequetesSconet{Responsables};
  TRequetesEtablissementBase RequetesEtablissementBase{Etablissements, EtablissementsBase, Coordonnees,
                                                       &RequetesCoordonnees, &RequetesEtablissement};
};

}  // namespace model::queries::essai
