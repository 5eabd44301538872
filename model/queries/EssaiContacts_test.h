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
  TBaseContacts() {
    Ressources.Initialiser();
    Construire();
    for (objectdb::TXiClientServeur_* t : std::initializer_list<objectdb::TXiClientServeur_*>{
             Responsables, Professeurs, Personnels, Inspecteurs, Etablissements, EtablissementsBase})
      t->SetAutoriserTousReferencementsNuls(true);
  }
  void InstancierTables() override {
    InstancierAdresses();
    Etablissements = Ajouter(std::make_unique<s::TXiEtablissement>(Coordonnees, nullptr, nullptr));
    EtablissementsBase = Ajouter(std::make_unique<s::TXiEtablissementBase>(Etablissements));
    Inspecteurs = Ajouter(std::make_unique<s::TXiInspecteurPedagogique>(Authentifiants, Civilites, Coordonnees));
    Responsables = Ajouter(std::make_unique<s::TXiResponsable>(Authentifiants, Civilites, Coordonnees, nullptr, nullptr));
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(Authentifiants, nullptr, nullptr, nullptr, Coordonnees,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, &Ressources));
    Personnels = Ajouter(std::make_unique<s::TXiPersonnel>(Authentifiants, nullptr, Civilites, Coordonnees, nullptr));
  }

  // --- places
  Cardinal Departement(const String& ACode) {
    s::TypeDepartement d;
    d.Code = ACode;
    return Creer(*Departements, d);
  }
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement = 0) {
    s::TypeVille v;
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return Creer(*Villes, v);
  }
  Cardinal UnPays(const String& ANom) {
    s::TypePays p;
    p.Nom = ANom;
    return Creer(*Pays, p);
  }
  // A new contact row, changed by ARemplir.
  Cardinal Contact(const std::function<void(s::TypeCoordonnees&)>& ARemplir) {
    s::TypeCoordonnees c;
    Coordonnees->InitialiserArticle(c);
    ARemplir(c);
    return Creer(*Coordonnees, c);
  }
  Cardinal ContactEnVille(Cardinal AVille) {
    return Contact([AVille](s::TypeCoordonnees& c) { c.NumeroVille = AVille; });
  }

  // --- people
  Cardinal Responsable(const String& ANom, const String& APrenoms, Cardinal AContact = 0,
                       Cardinal AIdentSconet = s::kIdentSconetAucun, Cardinal ACivilite = 0) {
    s::TypeResponsable r;
    Responsables->InitialiserArticle(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCoordonnees = AContact;
    r.IdentSconet = AIdentSconet;
    r.NumeroCivilite = ACivilite;
    return Creer(*Responsables, r);
  }
  Cardinal Professeur(const String& ANom, const String& APrenom, Cardinal AContact = 0) {
    s::TypeProfesseur p;
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCoordonnees = AContact;
    return Creer(*Professeurs, p);
  }
  Cardinal Personnel(const String& ANom, const String& APrenom, Cardinal AContact = 0) {
    s::TypePersonnel p;
    Personnels->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCoordonnees = AContact;
    return Creer(*Personnels, p);
  }
  Cardinal Inspecteur(const String& ANom, const String& APrenom, Cardinal AContact = 0) {
    s::TypeInspecteurPedagogique i;
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroCoordonnees = AContact;
    return Creer(*Inspecteurs, i);
  }

  // --- establishments
  Cardinal Etablissement(const String& ANom, const String& ARNE = u"", Cardinal AContact = 0) {
    s::TypeEtablissement e;
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    e.NumeroCoordonnees = AContact;
    return Creer(*Etablissements, e);
  }
  Cardinal EtablissementBase(s::TypeRangEtablissement ARang, Cardinal AEtablissement, core::TDateTime ADateSconet = 0) {
    s::TypeEtablissementBase b;
    EtablissementsBase->InitialiserArticle(b);
    b.Rang = ARang;
    b.NumeroEtablissement = AEtablissement;
    b.DateFichiersSconet = ADateSconet;
    return Creer(*EtablissementsBase, b);
  }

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
  TRequetesCoordonnees RequetesCoordonnees{Coordonnees, Villes, Pays, Departements};
  TRequetesEtablissement RequetesEtablissement{Etablissements, Coordonnees, Villes, Pays, Departements,
                                               &RequetesCoordonnees};
  TRequetesPersonne RequetesPersonne{Professeurs, Responsables, Personnels, Inspecteurs, &RequetesCoordonnees};
  TRequetesSconet RequetesSconet{Responsables};
  TRequetesEtablissementBase RequetesEtablissementBase{Etablissements, EtablissementsBase, Coordonnees,
                                                       &RequetesCoordonnees, &RequetesEtablissement};
};

}  // namespace model::queries::essai
