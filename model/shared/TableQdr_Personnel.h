#pragma once
// Staff members (head of school, education advisers, social workers,
// supervisors...): name, function, contact row, login records, rights
// profile and a few flags. The web identification finds a member from an
// encoded login (NumeroArticleParLogin); lists work on the extraction
// (EstExtrait), a mark of this server's copy only: the extraction operations
// change rows locally and send nothing to the database server.
//
// No row is built in. The example members (origins 1 to 5) are ordinary
// rows; the origin index keeps each of those origins on one row at most.
// The reverse lookups walk the table in ascending article number (0 lists
// the empty references), except the function's, read from index 3.
#include "core/Type_LoginCrypte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationPersonnel : Byte {
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE,
                     OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)

struct TypePersonnel {
  Cardinal Ident = 0;
  TypeOrigineCreationPersonnel OrigineCreation = TypeOrigineCreationPersonnel::OCPe_Utilisateur;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroFonction = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypePersonnel, Ident, OrigineCreation, NumeroCivilite, Nom, Prenom, NumeroFonction,
                       NumeroAuthentifiant, NumeroAuthentifiantCAS, NumeroCoordonnees, NumeroAutorisation,
                       AutoriseSanction, PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent,
                       EstExtrait)

class TXiPersonnel_Base : public TXiAvecOrigineCreation<TypePersonnel> {
 public:
  TXiPersonnel_Base(TXiAuthentifiant* ATableAuthentifiant, TXiAutorisationPersonnel* ATableAutorisationPersonnel,
                    TXiCivilite* ATableCivilite, TXiCoordonnees* ATableCoordonnees,
                    TXiFonctionPersonnel* ATableFonctionPersonnel)
      : FTableAuthentifiant(ATableAuthentifiant),
        FTableAutorisationPersonnel(ATableAutorisationPersonnel),
        FTableCivilite(ATableCivilite),
        FTableCoordonnees(ATableCoordonnees),
        FTableFonctionPersonnel(ATableFonctionPersonnel) {}

  void InitialiserReferencement() override;

  // Exact keys (case ignored, accents significant).
  Cardinal NumeroArticleDeNomEtPrenom(const String& ANom, const String& APrenom) {
    return NumeroArticleDe(FIndexParNomEtPrenom, &TypePersonnel::Nom, ANom, &TypePersonnel::Prenom, APrenom);
  }
  Cardinal NumeroArticleDeFonctionNomEtPrenom(Cardinal ANumeroFonction, const String& ANom, const String& APrenom) {
    return NumeroArticleDe(FIndexParFonctionNomEtPrenom, &TypePersonnel::NumeroFonction, ANumeroFonction,
                           &TypePersonnel::Nom, ANom, &TypePersonnel::Prenom, APrenom);
  }

#define QUORVEL_RECHERCHE_INVERSE(Lookup, Champ) \
  TCardinalDynArray Lookup(Cardinal ANumero) { return NumerosArticlesDe(&TypePersonnel::Champ, ANumero); }
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDAutorisationNumero, NumeroAutorisation)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCiviliteNumero, NumeroCivilite)
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)
  // Read from index 3: by surname, then first name.
  QUORVEL_RECHERCHE_INVERSE(NumerosArticlesDeFonctionNumero, NumeroFonction)
#undef QUORVEL_RECHERCHE_INVERSE

  TIndex IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }
  TIndex IndexParFonctionNomEtPrenom() const { return FIndexParFonctionNomEtPrenom; }
  TIndex IndexParExtraitNomEtPrenom() const { return FIndexParExtraitNomEtPrenom; }
  TIndex IndexParSanctionFonctionNomEtPrenom() const { return FIndexParSanctionFonctionNomEtPrenom; }

 protected:
  // Owned by the base.
  TXiAuthentifiant* FTableAuthentifiant;
  TXiAutorisationPersonnel* FTableAutorisationPersonnel;
  TXiCivilite* FTableCivilite;
  TXiCoordonnees* FTableCoordonnees;
  TXiFonctionPersonnel* FTableFonctionPersonnel;

  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(Unique, {u"Nom", u"Prenom"});                           // 2
  TIndex FIndexParFonctionNomEtPrenom = CreerIndexSuivant(Unique, {u"NumeroFonction", u"Nom", u"Prenom"});  // 3
  TIndex FIndexParExtraitNomEtPrenom = CreerIndexSuivant(NonUnique, {u"!EstExtrait", u"Nom", u"Prenom"});   // 4
  TIndex FIndexParSanctionFonctionNomEtPrenom =
      CreerIndexSuivant(NonUnique, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});  // 5
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 6
};

class TXiPersonnel : public TXiPersonnel_Base {
 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;

  // Origins 1 to 5 are unique; a user's row (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypePersonnel& AArticle) const override;
  // Cleared, user origin, the rights table's NumeroProfil1 (0 when none is
  // known), receives the general information.
  void InitialiserArticle(TypePersonnel& APersonnel) override;

  // The member's contact row, else the contact table's new-row defaults;
  // raises EExceptionArticleInexistant when the member is not a row.
  TypeCoordonnees GetCoordonnees(Cardinal ANumeroPersonnel);
  // The member's main login record, else the login table's new-row
  // defaults; raises EExceptionArticleInexistant when the member is not a row.
  TypeAuthentifiant GetAuthentifiant(Cardinal ANumeroPersonnel);
  // The lowest-numbered member whose main login record is the staff and
  // teachers' desktop-product record of that login; 0 when none.
  Cardinal NumeroArticleParLogin(const core::TypeLoginCrypte& ALogin);

  // Without the flag the exact key; with it the names are folded to ASCII
  // for the search and the first row not below is accepted only when its
  // trimmed names equal the trimmed asked ones, case and accents ignored.
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypePersonnel{}, 2, AAuxAccentsPre,
                               {NomCherche(&TypePersonnel::Nom, ANom), NomCherche(&TypePersonnel::Prenom, APrenom)});
  }

  // The position (from 1, surname order) of the row of rank ARang of index
  // 3 among the members of its function; 0 past the index.
  Cardinal RangDansSaFonctionDuPersonnelDeRang(Cardinal ARang);
  // Makes the IPosition-th member of the function (surname order) the
  // current row; false, nothing moved, outside 1 to their number.
  bool AccederIEmePersonnelDeNumeroFonction(Cardinal IPosition, Cardinal ANumeroFonction);
  // For each function of the kind (ascending number), the ranks in index 2
  // of its members, in surname order: one walk of index 2 per function.
  TCardinalDynArray RangsArticlesDeGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenreFonction);
  // The extracted member of that surname with no first name, else the last
  // row of index 4 (0 for an empty table).
  Cardinal NumeroArticlePourParseur(const String& AChaine);

  // --- extraction (local changes only)
  void ToutExtraire();
  void ModifierExtraction(Cardinal ANumero, bool AExtraire);
  // True: exactly the selection is extracted. False: the selection leaves
  // the extraction, the other rows keep their mark.
  void ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraction);
  Cardinal NombreArticlesExtraits();
  // By surname, then first name.
  TCardinalDynArray NumerosArticlesExtraits();
  Cardinal NombreArticlesAutorisesSanction();

  // One listed member has a usable address: a contact row that allows
  // e-mail and holds one. False for an empty list.
  bool AdressesEmailDefinies(const TCardinalDynArray& AArticles) const;
  // Every listed number is a member with a usable address (true for an empty list).
  bool ToutesLesAdressesEmailDefinies(const TCardinalDynArray& AArticles) const;

 private:
  bool AUneAdresseEmail(Cardinal ANumero) const;
  void MarquerExtrait(Cardinal ANumero, bool AExtrait);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePersonnel);
