#pragma once
// The companies that take students for internships: name, address,
// telephones, professional field, registration numbers and the person
// responsible for internships. A company is the parent of its tutors,
// offers and internships, which keep it from deletion.
//
// The extraction flag EStExtrait is a selection state of this process
// only: the stored and transmitted forms do not carry it, a row created
// from a loaded or received record is extracted, and it changes only by
// local modifications (ModifierArticle without options), never by a write
// that sends a command.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_Pays.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using objectdb::TCardinalDynArray;

struct TypeEntreprise {
  Cardinal Ident = 0;
  String RaisonSociale;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  String Ville;
  Cardinal NumeroPays = 0;  // 0 for none
  String TelephoneFixe;
  String NumeroFax;                          // a text, not a reference
  Cardinal NumeroDomaineProfessionnel = 0;   // 0 for none
  Cardinal NumeroCiviliteResponsable = 0;    // 0 for none
  String NomResponsable;
  String PrenomResponsable;
  Cardinal NumeroFonctionResponsable = 0;  // 0 for none
  String TelephoneFixeResponsable;
  String NumeroFaxResponsable;
  String EmailResponsable;
  String Commentaire;
  String NoSIRET;
  String NoURSSAF;
  bool EStExtrait = false;  // in memory only
};
QUORVEL_DECRIRE_RECORD(TypeEntreprise, Ident, RaisonSociale, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
                       NumeroPays, TelephoneFixe, NumeroFax, NumeroDomaineProfessionnel, NumeroCiviliteResponsable,
                       NomResponsable, PrenomResponsable, NumeroFonctionResponsable, TelephoneFixeResponsable,
                       NumeroFaxResponsable, EmailResponsable, Commentaire, NoSIRET, NoURSSAF, EStExtrait)

class TXiEntreprise_Base : public objectdb::TXiConvention<TypeEntreprise> {
 public:
  TXiEntreprise_Base(model::shared::TXiCivilite* ATableCivilite,
                     model::shared::TXiDomaineProfessionnel* ATableDomaineProfessionnel,
                     model::shared::TXiFonctionEntreprise* ATableFonctionEntreprise, model::shared::TXiPays* ATablePays)
      : FTableCivilite(ATableCivilite),
        FTableDomaineProfessionnel(ATableDomaineProfessionnel),
        FTableFonctionEntreprise(ATableFonctionEntreprise),
        FTablePays(ATablePays) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCiviliteResponsable", FTableCivilite, true},
                        {u"NumeroDomaineProfessionnel", FTableDomaineProfessionnel, true},
                        {u"NumeroFonctionResponsable", FTableFonctionEntreprise, true},
                        {u"NumeroPays", FTablePays, true}});
  }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDeCiviliteResponsableNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEntreprise::NumeroCiviliteResponsable, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeDomaineProfessionnelNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEntreprise::NumeroDomaineProfessionnel, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeFonctionResponsableNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEntreprise::NumeroFonctionResponsable, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEntreprise::NumeroPays, ANumero);
  }

  TIndex IndexParRaisonSociale() const { return FIndexParRaisonSociale; }
  TIndex IndexParEstExtrait() const { return FIndexParEstExtrait; }

 protected:
  model::shared::TXiCivilite* FTableCivilite;                          // not owned
  model::shared::TXiDomaineProfessionnel* FTableDomaineProfessionnel;  // not owned
  model::shared::TXiFonctionEntreprise* FTableFonctionEntreprise;      // not owned
  model::shared::TXiPays* FTablePays;                                  // not owned

  TIndex FIndexParRaisonSociale = CreerIndexSuivant(NonUnique, {u"RaisonSociale"});  // 2
  // Extracted companies first.
  TIndex FIndexParEstExtrait = CreerIndexSuivant(NonUnique, {u"!EstExtrait"});  // 3
};

class TXiEntreprise : public TXiEntreprise_Base {
 public:
  using TXiEntreprise_Base::TXiEntreprise_Base;

  // Emptied, references 0, extracted.
  void InitialiserArticle(TypeEntreprise& AEntreprise) override {
    ViderArticle(AEntreprise);
    AEntreprise.EStExtrait = true;
  }

  // --- extraction (local changes only; numbers naming no row are skipped)
  bool EstExtrait(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEntreprise::EStExtrait); }
  void ModifierExtraction(Cardinal ANumero, bool AEstExtrait);
  // True: exactly the selection is extracted. False: the selection leaves
  // the extraction, the other companies keep their flag.
  void ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraction);
  void ToutExtraire();
  Cardinal NombreArticlesExtraits();
  // The extracted companies in name order.
  TCardinalDynArray NumerosArticlesExtraitParRaisonSociale();

  // In name order.
  TCardinalDynArray NumerosArticlesDeDomaineProf(Cardinal ADomProf);
  // The union over the fields, in the array's order, each company once.
  TCardinalDynArray NumerosArticlesDeDomainesProf(const TCardinalDynArray& ATabDomProf);

  // Without the flag, the index's exact lookup (case ignored, accents
  // significant, nothing trimmed); with it, only the first name at or
  // after the ASCII fold, accepted when equal trimmed, case and accents
  // ignored. 0 when none.
  Cardinal TrouverNumeroDeRaisonSociale(const String& ARaisonSociale, bool AAuxAccentsPre);
  // The nearest extracted company at or after the text in name order; 0 when none.
  Cardinal NumeroArticlePourParseur(const String& AChaine);

 private:
  void MarquerExtrait(Cardinal ANumero, bool AExtrait);
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeEntreprise);
