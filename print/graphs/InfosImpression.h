#pragma once
// What one result graph is printed for: a student or a class, with a
// notation period and the dates its averages cover; its filler, its period
// label and the document name made from it; the report source that carries
// a list of them, and how the graphs relate to bulletins.
#include "business/people/VlqDestinataireDocument.h"
#include "core/Listes.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "print/engine/Rapport.h"

namespace print::graphs {

using core::Cardinal;
using core::TDateTime;
using model::queries::TypeChoixNotation;

struct TypeInfosImpression {
  Cardinal FNumeroEleve = 0;   // 0: the subject is a class
  Cardinal FNumeroClasse = 0;  // 0: the student's, found by the filler
  business::people::TypeDestinataireDocument FDestinataire;
  Cardinal FNumeroPeriode = 0;
  TypeChoixNotation FChoixNotation = TypeChoixNotation::TousLesDevoirs;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;
};
// Appending copies the record; reading outside the list raises core::ERangeError.
using TListeInfosImpression = core::TEMPLATE_LISTE<TypeInfosImpression>;

// Journals, as a warning of the printing, that a row the print needs is no
// longer in the base ("<AQuoi> <ANumero> absent de la base", seen from AOu).
void JournaliserAbsent(const char16_t* AQuoi, Cardinal ANumero,
                       const char16_t* AOu = u"Informations d'impression");

// Stores the arguments; a period choice without dates takes the period's
// notation dates, a class of 0 the student's class over the dates; the
// recipient is emptied. A student or period that is no longer in the base
// is journalled and keeps no dates or class from it.
void InitialiserInfosImpression(TypeInfosImpression& AInfos, Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                TypeChoixNotation AChoixNotation, Cardinal ANumeroPeriode, TDateTime ADateDebut,
                                TDateTime ADateFin);
// The text of the record's period, after its notation choice.
String LibellePeriodeInfosImpression(const TypeInfosImpression& AInfos);
// The student's key (or the class's name), then the recipient and the
// period when asked, each after the separator.
String NomDocumentInfosImpression(const TypeInfosImpression& AInfos, bool AAvecDestinataire, bool AAvecPeriode,
                                  const String& ASeparateur);

class TSourceImprimableEleveClasse : public TSourceImprimable {
 public:
  TListeInfosImpression& ListeInfosEleveClasse() { return FListeInfosEleveClasse; }
  const TListeInfosImpression& ListeInfosEleveClasse() const { return FListeInfosEleveClasse; }

 private:
  TListeInfosImpression FListeInfosEleveClasse;
};

class TOptionsMultiImprimableBulletin : public core::TObject {
 public:
  bool FOrigineBulletin = false;  // the printable then takes FOrientation
  bool FUnDocParPeriode = false;  // the period's label is in each document's name
  uint8_t FOrientation = 0;       // 0 portrait
};

}  // namespace print::graphs
