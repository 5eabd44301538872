// The hooks the registry's report names: kept apart from the table of
// services, whose headers and the cascades' do not mix in one unit.
#include <algorithm>

#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"
#include "services/shared/ImplServiceQdr_Personnel.h"
#include "services/shared/RegistreServices.h"

namespace services::shared {

namespace {

template <TypeEtapeEnAttente E>
bool EtapeInstallee() {
  return EtapeEnAttenteInstallee(E);
}
using E = TypeEtapeEnAttente;

template <TRecherchesSuppressionPersonnel::TRecherche TRecherchesSuppressionPersonnel::*R>
bool RecherchePersonnelInstallee() {
  return static_cast<bool>(RecherchesSuppressionPersonnel().*R);
}
using RP = TRecherchesSuppressionPersonnel;
bool SuivisPersonnelInstallee() { return static_cast<bool>(RecherchesSuppressionPersonnel().SuivisAbsence); }

// Every hook a shared-layer service runs; an entry goes when its hook gets
// its body for good.
constexpr TCrochetRegistre kCrochetsServicesQdr[] = {
    {u"TServiceParametresAnnee", u"LignesVieScolaireAnnee", &LignesVieScolaireAnneeInstallees},
    {u"TServiceCivilite", u"DetacherCiviliteMaitresDeStage", &EtapeInstallee<E::DetacherCiviliteMaitresDeStage>},
    {u"TServiceCivilite", u"DetacherCiviliteResponsablesEntreprises",
     &EtapeInstallee<E::DetacherCiviliteResponsablesEntreprises>},
    {u"TServiceDepartement", u"DetacherLieuxDeDepartement", &EtapeInstallee<E::DetacherLieuxDeDepartement>},
    {u"TServiceMatiere", u"SupprimerDispensesDeMatiere", &EtapeInstallee<E::SupprimerDispensesDeMatiere>},
    {u"TServiceMatiere", u"DetacherPunitionsDeMatiere", &EtapeInstallee<E::DetacherPunitionsDeMatiere>},
    {u"TServiceMatiere", u"SupprimerRelationsMatiereGEPDeMatiere",
     &EtapeInstallee<E::SupprimerRelationsMatiereGEPDeMatiere>},
    {u"TServiceNiveau", u"SupprimerRelationsOrientationDeNiveau",
     &EtapeInstallee<E::SupprimerRelationsOrientationDeNiveau>},
    {u"TServiceOption", u"SupprimerRelationsSpecialiteDOption",
     &EtapeInstallee<E::SupprimerRelationsSpecialiteDOption>},
    {u"TServicePays", u"DetacherLieuxDePays", &EtapeInstallee<E::DetacherLieuxDePays>},
    {u"TServicePays", u"DetacherEntreprisesDePays", &EtapeInstallee<E::DetacherEntreprisesDePays>},
    {u"TServicePersonnel", u"Communications", &RecherchePersonnelInstallee<&RP::Communications>},
    {u"TServicePersonnel", u"Dossiers", &RecherchePersonnelInstallee<&RP::Dossiers>},
    {u"TServicePersonnel", u"ProgrammationsPunitionSurveillees",
     &RecherchePersonnelInstallee<&RP::ProgrammationsPunitionSurveillees>},
    {u"TServicePersonnel", u"PunitionsDemandees", &RecherchePersonnelInstallee<&RP::PunitionsDemandees>},
    {u"TServicePersonnel", u"ReportsPunitionSurveilles", &RecherchePersonnelInstallee<&RP::ReportsPunitionSurveilles>},
    {u"TServicePersonnel", u"Sanctions", &RecherchePersonnelInstallee<&RP::Sanctions>},
    {u"TServicePersonnel", u"SuivisAbsence", &SuivisPersonnelInstallee},
    // Two hand-overs of the teaching services that nothing defines: they
    // stay empty, and the report names them.
    {u"TServiceService", u"AffecterCoefficientGeneralSelonChoixNotation", nullptr},
    {u"TServiceService", u"ReexaminerServicePere", nullptr},
};

}  // namespace

std::span<const TCrochetRegistre> CrochetsServicesQdr() { return kCrochetsServicesQdr; }

std::vector<String> CrochetsVides(std::span<const TEntreeRegistre> ATable) {
  const std::vector<String> crees = ClassesDuRegistre(ATable, true);
  std::vector<String> r;
  for (const TCrochetRegistre& c : kCrochetsServicesQdr)
    if ((!c.Installe || !c.Installe()) && std::find(crees.begin(), crees.end(), c.Classe) != crees.end())
      r.push_back(String(c.Classe) + u"." + c.Crochet);
  return r;
}

}  // namespace services::shared
