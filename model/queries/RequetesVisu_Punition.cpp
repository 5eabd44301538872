#include "model/queries/RequetesVisu_Punition.h"

#include <utility>

#include "core/Calendrier.h"
#include "core/ChainesRessources.h"

namespace model::queries {

namespace {
using core::TRessourceChaine;
const TRessourceChaine RS_DeuxTextes =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 62101, u"RequetesVisu_Punition_RS_DeuxTextes", u"%s et %s"});
}  // namespace

String TRequetesVisuPunition::JoindreTextes(const std::vector<String>& ATextes) {
  size_t taille = 0;
  for (const String& t : ATextes) taille += t.size() + 2;
  String r;
  r.reserve(taille);
  for (size_t i = 0; i < ATextes.size(); ++i) {
    const String& t = ATextes[i];
    if (r.empty())
      r = t;
    else if (i + 1 == ATextes.size())
      r = core::FormaterTexte(core::ChargerChaine(RS_DeuxTextes), {std::move(r), t});
    else
      r.append(u", ").append(t);
  }
  return r;
}

String TRequetesVisuPunition::Textes(Cardinal ANumeroPunition, bool AAvecSubstitution, TTexteSeance ATexte) const {
  if (!FXiPunition->Existe(ANumeroPunition)) return {};
  const objectdb::TCardinalDynArray seances = FXiProgrammationPunition->NumerosArticlesDePunitionNumero(ANumeroPunition);
  std::vector<String> textes;
  textes.reserve(seances.size());
  for (const Cardinal n : seances) {
    const model::schoollife::TypeProgrammationPunition* p = FXiProgrammationPunition->Lire(n);
    if (!p) continue;
    TSeance s;
    if (AAvecSubstitution && p->NumeroReportPunition != 0)
      s = {FRequetesPunition->DateReportDeProgrammationPunitionNumero(n),
           FRequetesPunition->PlaceReportDeProgrammationPunitionNumero(n),
           FRequetesPunition->NumeroLieuReportDeProgrammationPunitionNumero(n),
           FRequetesPunition->NumeroProfesseurReportDeProgrammationPunitionNumero(n),
           FRequetesPunition->NumeroPersonnelReportDeProgrammationPunitionNumero(n)};
    else
      s = {p->DateExecution, p->PlaceExecution, p->NumeroLieuDossier, p->NumeroProfesseurSurveillant,
           p->NumeroPersonnelSurveillant};
    (this->*ATexte)(s, textes);
  }
  return JoindreTextes(textes);
}

void TRequetesVisuPunition::Date(const TSeance& ASeance, std::vector<String>& ATextes) const {
  ATextes.push_back(core::TMethodesCalendrier::DateCourte(ASeance.Date));
}

void TRequetesVisuPunition::Heure(const TSeance& ASeance, std::vector<String>& ATextes) const {
  // Slots count from 1, the hour labels' places from 0.
  if (ASeance.Place != 0) ATextes.push_back(FRequetesVisuPlaces->LibelleHeureDeLaPlace(ASeance.Place - 1));
}

void TRequetesVisuPunition::Fonction(const TSeance& ASeance, std::vector<String>& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.push_back(FXiFonctionPersonnel->StrNom(FXiFonctionPersonnel->NumeroFonctionProfesseur()));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.push_back(FRequetesVisuPersonnel->StrFonctionPersonnelNumero(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Civilite(const TSeance& ASeance, std::vector<String>& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.push_back(FRequetesVisuProfesseur->StrCivilite(ASeance.NumeroProfesseur));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.push_back(FRequetesVisuPersonnel->StrCivilite(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Nom(const TSeance& ASeance, std::vector<String>& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.push_back(FRequetesVisuProfesseur->StrNom(ASeance.NumeroProfesseur));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.push_back(FRequetesVisuPersonnel->StrNomPersonnelNumero(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Salle(const TSeance& ASeance, std::vector<String>& ATextes) const {
  if (ASeance.NumeroLieu == 0) return;
  const model::shared::TypeLieuDossier* l = FXiLieuDossier->Lire(ASeance.NumeroLieu);
  ATextes.push_back(l ? model::shared::Rogner(l->Nom) : String());
}

#define QUORVEL_ASPECT(Operation, Texte)                                                             \
  String TRequetesVisuPunition::Operation(Cardinal ANumeroPunition,                                  \
                                          bool AAvecSubstitutionSiReportPunition) const {            \
    return Textes(ANumeroPunition, AAvecSubstitutionSiReportPunition, &TRequetesVisuPunition::Texte); \
  }
QUORVEL_ASPECT(DatesProgrammeesPunitionNumero, Date)
QUORVEL_ASPECT(HeuresProgrammeesPunitionNumero, Heure)
QUORVEL_ASPECT(FonctionsSurveillantsProgrammesPunitionNumero, Fonction)
QUORVEL_ASPECT(CivilitesSurveillantsProgrammesPunitionNumero, Civilite)
QUORVEL_ASPECT(NomsSurveillantsProgrammesPunitionNumero, Nom)
QUORVEL_ASPECT(SallesProgrammeesPunitionNumero, Salle)
#undef QUORVEL_ASPECT

}  // namespace model::queries
