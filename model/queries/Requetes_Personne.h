#pragma once
// The postal address, telephones, e-mail and contact preferences of
// guardians, teachers, staff members and inspectors, and finding them by
// town, country or name. A missing person, or one without contact row,
// reads as a new contact row (paper mail only, no town, department nor
// country); lists are then empty and numbers 0. The place and loose name
// lookups walk the whole table: for checks before deletion and imports, not
// per web request; the loose name lookups, which federations ask, keep a hash
// of the rows' names once asked enough (TNomsAlleges). Holds the tables it
// reads, owns none; main thread only.
#include <memory>

#include "model/queries/Requetes_Coordonnees.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::queries {

using model::shared::TypeTelephonePortable;
using objectdb::TCardinalDynArray;

class TRequetesPersonne : public objectdb::TRequetesXi {
 public:
  TRequetesPersonne(model::shared::TXiProfesseur* ATableProfesseur, model::shared::TXiResponsable* ATableResponsable,
                    model::shared::TXiPersonnel* ATablePersonnel,
                    model::shared::TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                    TRequetesCoordonnees* ARequetesCoordonnees);
  ~TRequetesPersonne() override;

  virtual Cardinal NombrePersonnelsDeVilleNumero(Cardinal ANumeroVille) const;
  virtual Cardinal NombreInspecteursDeVilleNumero(Cardinal ANumeroVille) const;

  // --- contact views
  TypeInfosAdresse InfosAdresseResponsable(Cardinal ANumeroResponsable) const;
  TypeInfosTelephone InfosTelephoneResponsable(Cardinal ANumeroResponsable) const;
  TypeInfosWeb InfosWebResponsable(Cardinal ANumeroResponsable) const;
  TypeInfosAdresse InfosAdresseProfesseur(Cardinal ANumeroProfesseur) const;
  TypeInfosTelephone InfosTelephoneProfesseur(Cardinal ANumeroProfesseur) const;
  TypeInfosWeb InfosWebProfesseur(Cardinal ANumeroProfesseur) const;
  TypeInfosAdresse InfosAdressePersonnel(Cardinal ANumeroPersonnel) const;
  TypeInfosTelephone InfosTelephonePersonnel(Cardinal ANumeroPersonnel) const;
  TypeInfosAdresse InfosAdresseInspecteur(Cardinal ANumeroInspecteur) const;
  TypeInfosTelephone InfosTelephoneInspecteur(Cardinal ANumeroInspecteur) const;
  TypeInfosWeb InfosWebInspecteur(Cardinal ANumeroInspecteur) const;

  // --- contact preferences
  bool ResponsableAccepteSMS(Cardinal ANumeroResponsable) const;
  bool ProfesseurAccepteSMS(Cardinal ANumeroProfesseur) const;
  bool PersonnelAccepteSMS(Cardinal ANumeroPersonnel) const;
  bool InspecteurAccepteSMS(Cardinal ANumeroInspecteur) const;
  bool ResponsableAccepteEMail(Cardinal ANumeroResponsable) const;
  bool ProfesseurAccepteEMail(Cardinal ANumeroProfesseur) const;
  bool InspecteurAccepteEmail(Cardinal ANumeroInspecteur) const;
  bool ResponsableAccepteCourrier(Cardinal ANumeroResponsable) const;
  bool ProfesseurAccepteCourrier(Cardinal ANumeroProfesseur) const;
  bool PersonnelAccepteCourrierPapier(Cardinal ANumeroPersonnel) const;
  bool InspecteurAccepteCourrierPapier(Cardinal ANumeroInspecteur) const;
  // The guardian exists and receives the establishment's general information.
  bool ResponsableAccepteInfosGenerales(Cardinal ANumeroResponsable) const;
  bool ResponsableAccepteEMailEtablissement(Cardinal ANumeroResponsable) const;
  bool ResponsableAccepteCourrierEtablissement(Cardinal ANumeroResponsable) const;
  bool ProfesseurAccepteEMailEtablissement(Cardinal ANumeroProfesseur) const;
  bool ProfesseurAccepteEMailParents(Cardinal ANumeroProfesseur) const;
  bool LeResponsableAUnTelephonePortableDefini(Cardinal ANumeroResponsable) const;

  TypeTelephonePortable TelephonePortableProfesseur(Cardinal ANumeroProfesseur) const;

  // Guardian 2's non-empty fields that differ from guardian 1's: first,
  // second line, postal code (trimmed, case and accents ignored), town.
  bool LesResponsablesOntDesAdressesDifferentes(Cardinal ANumeroResponsable1, Cardinal ANumeroResponsable2) const;

  // --- by place, in article order (0 lists the people without one)
  TCardinalDynArray NumerosResponsableDeVilleNumero(Cardinal ANumeroVille) const;
  TCardinalDynArray NumerosResponsableDePaysNumero(Cardinal ANumeroPays) const;
  TCardinalDynArray NumerosProfesseurDeVilleNumero(Cardinal ANumeroVille) const;
  Cardinal NombreProfesseursReferencantsVilleNumero(Cardinal ANumeroVille) const;
  TCardinalDynArray NumerosProfesseurDePaysNumero(Cardinal ANumeroPays) const;
  TCardinalDynArray NumerosPersonnelsDeVilleNumero(Cardinal ANumeroVille) const;
  TCardinalDynArray NumerosInspecteursDeVilleNumero(Cardinal ANumeroVille) const;

  // --- by name. Exact: the name index's own comparison, in its order
  // (teachers' names cut to their fields' 30 and 16 characters; all but
  // guardians' trimmed). Loose (Allege): every row in table order whose
  // names, without blanks nor "-", equal the asked ones ignoring case and
  // accents.
  TCardinalDynArray NumerosResponsableDeNomEtPrenom(const String& ANom, const String& APrenoms) const;
  TCardinalDynArray NumerosResponsableDeNomEtPrenomAllege(const String& ANom, const String& APrenoms) const;
  TCardinalDynArray NumerosProfesseurDeNomEtPrenom(const String& ANom, const String& APrenom) const;
  TCardinalDynArray NumerosProfesseurDeNomEtPrenomAllege(const String& ANom, const String& APrenom) const;
  TCardinalDynArray NumerosPersonnelsDeNomEtPrenom(const String& ANom, const String& APrenom) const;
  TCardinalDynArray NumerosPersonnelsDeNomEtPrenomAllege(const String& ANom, const String& APrenom) const;
  TCardinalDynArray NumerosInspecteursDeNomEtPrenom(const String& ANom, const String& APrenom) const;
  TCardinalDynArray NumerosInspecteursDeNomEtPrenomAllege(const String& ANom, const String& APrenom) const;

  // --- guardian identification; 0 when none.
  // The first guardian of those names and civility, in index order, whose
  // first address line is exactly the given one.
  Cardinal NumeroResponsableDeNomEtPrenomsAdresse(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                                  Cardinal ANumeroCivilite) const;
  // Accent-blind: the names and line folded to ASCII for the search, then
  // rows taken while their names match (trimmed, case and accents ignored)
  // and their civility is the given one, until one's first line matches.
  Cardinal TrouverNumeroResponsableDeClePrimaire(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                                 Cardinal ANumeroCivilite, bool AAuxAccentsPre) const;

 private:
  Cardinal CoordonneesResponsable(Cardinal ANumero) const;
  Cardinal CoordonneesProfesseur(Cardinal ANumero) const;
  Cardinal CoordonneesPersonnel(Cardinal ANumero) const;
  Cardinal CoordonneesInspecteur(Cardinal ANumero) const;

  model::shared::TXiProfesseur* FTableProfesseur;                        // not owned
  model::shared::TXiResponsable* FTableResponsable;                      // not owned
  model::shared::TXiPersonnel* FTablePersonnel;                          // not owned
  model::shared::TXiInspecteurPedagogique* FTableInspecteurPedagogique;  // not owned
  TRequetesCoordonnees* FRequetesCoordonnees;                            // not owned
  // The loose name lookups' hashes, made at their first question.
  struct TNomsAllegesTables;
  mutable std::unique_ptr<TNomsAllegesTables> FNomsAlleges;
  TNomsAllegesTables& NomsAlleges() const;
};

}  // namespace model::queries
