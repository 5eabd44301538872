#include "print/graphs/InfosImpression.h"

#include <string>

#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Calendrier.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs {

namespace {

using business::people::TypeGenreDestinataire;

bool AvecPeriode(TypeChoixNotation AChoix) {
  return AChoix == TypeChoixNotation::NotationParDefaut || AChoix == TypeChoixNotation::ParPeriode;
}

}  // namespace

void JournaliserAbsent(const char16_t* AQuoi, Cardinal ANumero, const char16_t* AOu) {
  const std::string n = std::to_string(ANumero);
  core::AjouterEvenementJournaux(u"Impression", core::kPrioriteAvertissement, 0,
                                 String(AQuoi) + u" " + String(n.begin(), n.end()) + u" absent de la base", AOu);
}

void InitialiserInfosImpression(TypeInfosImpression& AInfos, Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                TypeChoixNotation AChoixNotation, Cardinal ANumeroPeriode, TDateTime ADateDebut,
                                TDateTime ADateFin) {
  AInfos.FNumeroEleve = ANumeroEleve;
  AInfos.FNumeroClasse = ANumeroClasse;
  AInfos.FNumeroPeriode = ANumeroPeriode;
  AInfos.FChoixNotation = AChoixNotation;
  AInfos.FDateDebut = ADateDebut;
  AInfos.FDateFin = ADateFin;
  const auto* base = business::people::BaseXiVlqCouranteOuNul();
  if (AvecPeriode(AChoixNotation) && ANumeroPeriode != 0) {
    if (!base || !base->XiPeriodeNotation()->Lire(ANumeroPeriode))
      JournaliserAbsent(u"P\u00E9riode", ANumeroPeriode);
    else if (ADateDebut == 0 && ADateFin == 0) {
      const auto periode = business::people::PeriodeCalculDePeriodeNotation(ANumeroPeriode);
      AInfos.FDateDebut = periode.DateDebutNotation;
      AInfos.FDateFin = periode.DateFinNotation;
    }
  }
  if (ANumeroClasse == 0 && ANumeroEleve != 0) {
    if (!base || !base->XiEleve()->Lire(ANumeroEleve))
      JournaliserAbsent(u"El\u00E8ve", ANumeroEleve);
    else
      AInfos.FNumeroClasse =
          business::people::ClasseDeLEleveEntreLesDates(ANumeroEleve, AInfos.FDateDebut, AInfos.FDateFin);
  }
  AInfos.FDestinataire = {};
}

String LibellePeriodeInfosImpression(const TypeInfosImpression& AInfos) {
  switch (AInfos.FChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs: return core::Traduire(u"VlqImpressionCommunTousLesDevoirs");
    case TypeChoixNotation::AnneeComplete: return core::Traduire(u"EcnPeriodeAnneeComplete");
    case TypeChoixNotation::EntreDates:
      return core::TMethodesCalendrier::DateCourte(AInfos.FDateDebut) + u" " + core::Traduire(u"VlqConstAu") +
             u" " + core::TMethodesCalendrier::DateCourte(AInfos.FDateFin);
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode: {
      const auto* base = business::people::BaseXiVlqCouranteOuNul();
      if (!base || AInfos.FNumeroPeriode == 0 || !base->XiPeriodeNotation()->Lire(AInfos.FNumeroPeriode)) return {};
      return business::people::TPeriodeNotation::StrLibelle(AInfos.FNumeroPeriode);
    }
  }
  return {};
}

String NomDocumentInfosImpression(const TypeInfosImpression& AInfos, bool AAvecDestinataire, bool AAvecPeriode,
                                  const String& ASeparateur) {
  String r = AInfos.FNumeroEleve != 0 ? TCleUnique::StrEleve(AInfos.FNumeroEleve, u" ")
                                      : business::people::TClasse::StrNom(AInfos.FNumeroClasse);
  if (AAvecDestinataire && AInfos.FNumeroEleve != 0) {
    const auto& d = AInfos.FDestinataire;
    if (d.Genre == TypeGenreDestinataire::GD_Etablissement)
      r += ASeparateur + u"\u00C9tablissement";
    else
      r += ASeparateur + d.Nom.VersChaine() + u" " + d.Prenom.VersChaine();
  }
  if (AAvecPeriode) {
    const String periode = LibellePeriodeInfosImpression(AInfos);
    if (!periode.empty()) r += ASeparateur + periode;
  }
  return r;
}

}  // namespace print::graphs
