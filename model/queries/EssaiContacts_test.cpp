// The bodies of the contacts' test base, compiled once per test binary.
#include "model/queries/EssaiContacts_test.h"

namespace model::queries::essai {

TBaseContacts::TBaseContacts() {
  Ressources.Initialiser();
  Construire();
  for (objectdb::TXiClientServeur_* t : std::initializer_list<objectdb::TXiClientServeur_*>{
           Responsables, Professeurs, Personnels, Inspecteurs, Etablissements, EtablissementsBase})
    t->SetAutoriserTousReferencementsNuls(true);
}

TBaseContacts::~TBaseContacts() = default;

void TBaseContacts::InstancierTables() {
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

Cardinal TBaseContacts::Departement(const String& ACode) {
  s::TypeDepartement d;
  d.Code = ACode;
  return Creer(*Departements, d);
}

Cardinal TBaseContacts::Ville(const String& ALibelle, Cardinal ADepartement) {
  s::TypeVille v;
  v.Libelle = ALibelle;
  v.NumeroDepartement = ADepartement;
  return Creer(*Villes, v);
}

Cardinal TBaseContacts::UnPays(const String& ANom) {
  s::TypePays p;
  p.Nom = ANom;
  return Creer(*Pays, p);
}

Cardinal TBaseContacts::Contact(const std::function<void(s::TypeCoordonnees&)>& ARemplir) {
  s::TypeCoordonnees c;
  Coordonnees->InitialiserArticle(c);
  ARemplir(c);
  return Creer(*Coordonnees, c);
}

Cardinal TBaseContacts::ContactEnVille(Cardinal AVille) {
  return Contact([AVille](s::TypeCoordonnees& c) { c.NumeroVille = AVille; });
}

Cardinal TBaseContacts::Responsable(const String& ANom, const String& APrenoms, Cardinal AContact,
                       Cardinal AIdentSconet, Cardinal ACivilite) {
  s::TypeResponsable r;
  Responsables->InitialiserArticle(r);
  r.Nom = ANom;
  r.Prenoms = APrenoms;
  r.NumeroCoordonnees = AContact;
  r.IdentSconet = AIdentSconet;
  r.NumeroCivilite = ACivilite;
  return Creer(*Responsables, r);
}

Cardinal TBaseContacts::Professeur(const String& ANom, const String& APrenom, Cardinal AContact) {
  s::TypeProfesseur p;
  p.Nom = ANom;
  p.Prenom = APrenom;
  p.NumeroCoordonnees = AContact;
  return Creer(*Professeurs, p);
}

Cardinal TBaseContacts::Personnel(const String& ANom, const String& APrenom, Cardinal AContact) {
  s::TypePersonnel p;
  Personnels->InitialiserArticle(p);
  p.Nom = ANom;
  p.Prenom = APrenom;
  p.NumeroCoordonnees = AContact;
  return Creer(*Personnels, p);
}

Cardinal TBaseContacts::Inspecteur(const String& ANom, const String& APrenom, Cardinal AContact) {
  s::TypeInspecteurPedagogique i;
  i.Nom = ANom;
  i.Prenom = APrenom;
  i.NumeroCoordonnees = AContact;
  return Creer(*Inspecteurs, i);
}

Cardinal TBaseContacts::Etablissement(const String& ANom, const String& ARNE, Cardinal AContact) {
  s::TypeEtablissement e;
  e.Nom = ANom;
  e.NumeroRNE = ARNE;
  e.NumeroCoordonnees = AContact;
  return Creer(*Etablissements, e);
}

Cardinal TBaseContacts::EtablissementBase(s::TypeRangEtablissement ARang, Cardinal AEtablissement,
                                          core::TDateTime ADateSconet) {
  s::TypeEtablissementBase b;
  EtablissementsBase->InitialiserArticle(b);
  b.Rang = ARang;
  b.NumeroEtablissement = AEtablissement;
  b.DateFichiersSconet = ADateSconet;
  return Creer(*EtablissementsBase, b);
}

TContacts::TContacts() = default;
TContacts::~TContacts() = default;

}  // namespace model::queries::essai
