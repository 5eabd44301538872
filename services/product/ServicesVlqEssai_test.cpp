// The body of the product services' base side, compiled once per test
// binary: the constructor stores some seventy tables, each instantiating
// its stored-table template, which every test unit would otherwise repeat.
#include "services/product/ServicesVlqEssai_test.h"

#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "objectdb/BaseJouet_test.h"

namespace services::product::essai {

// The shared lists, contacts and people, after the others (the next
// companion file).
void PersisterTablesPersonnesVlq(TCoteVlq& C);

TCoteVlq::TCoteVlq() : Jouet(std::make_unique<objectdb::jouet::TBaseJouet>()), Net(*Jouet) {
  Net.SetBaseXi(Base.get());
  Persister(Base->XiPublicationSurInternet(), u"PublicationSurInternet");
  Persister(Base->XiCategorieCahierDeTexte(), u"CategorieCahierDeTexte");
  Persister(Base->XiRelationNiveauPeriodeNotation(), u"RelationNiveauPeriodeNotation");
  Persister(Base->XiPeriodeNotation(), u"PeriodeNotation");
  Persister(Base->XiNiveau(), u"Niveau");
  Persister(Base->XiMaquetteReleve(), u"MaquetteReleve");
  Persister(Base->XiInternetCategorie(), u"InternetCategorie");
  Persister(Base->XiService(), u"Service");
  Persister(Base->XiRelationPeriodeNotationService(), u"RelationPeriodeNotationService");
  Persister(Base->XiHistorique(), u"Historique");
  // The shared-layer services the registries build.
  Persister(Base->XiAHE(), u"AHE");
  Persister(Base->XiAlternance(), u"Alternance");
  Persister(Base->XiCalendrier(), u"Calendrier");
  Persister(Base->XiPeriodeCalendrier(), u"PeriodeCalendrier");
  Persister(Base->XiAlternanceGEP(), u"AlternanceGEP");
  Persister(Base->XiConstanteGEP(), u"ConstanteGEP");
  Persister(Base->XiDisciplineGEP(), u"DisciplineGEP");
  Persister(Base->XiDivisionGEP(), u"DivisionGEP");
  Persister(Base->XiGroupeGEP(), u"GroupeGEP");
  Persister(Base->XiModaliteGEP(), u"ModaliteGEP");
  Persister(Base->XiMEF(), u"MEF");
  Persister(Base->XiMEFGEP(), u"MEFGEP");
  Persister(Base->XiMEFStat4GEP(), u"MEFStat4GEP");
  Persister(Base->XiMatiereGEP(), u"MatiereGEP");
  Persister(Base->XiProfesseurGEP(), u"ProfesseurGEP");
  Persister(Base->XiEtablissementBase(), u"EtablissementBase");
  Persister(Base->XiContrat(), u"Contrat");
  PersisterTablesPersonnesVlq(*this);
}

TCoteVlq::~TCoteVlq() {
  Liste.Vider();
  Net.SetBaseXi(nullptr);
}

}  // namespace services::product::essai
