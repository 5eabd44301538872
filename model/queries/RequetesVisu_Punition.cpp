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

void TRequetesVisuPunition::TJointure::Ajouter(String ATexte) {
  if (FEnAttente) {
    if (FTexte.empty())
      FTexte = std::move(FAttente);
    else
      FTexte.append(u", ").append(FAttente);
  }
  FAttente = std::move(ATexte);
  FEnAttente = true;
}

String TRequetesVisuPunition::TJointure::Texte() && {
  if (!FEnAttente) return std::move(FTexte);
  if (FTexte.empty()) return std::move(FAttente);
  std::vector<String> deux;
  deux.reserve(2);
  deux.push_back(std::move(FTexte));
  deux.push_back(std::move(FAttente));
  return core::FormaterTexte(core::ChargerChaine(RS_DeuxTextes), deux);
}

String TRequetesVisuPunition::JoindreTextes(const std::vector<String>& ATextes) {
  TJointure j;
  for (const String& t : ATextes) j.Ajouter(t);
  return std::move(j).Texte();
}

String TRequetesVisuPunition::Textes(Cardinal ANumeroPunition, bool AAvecSubstitution, TTexteSeance ATexte) const {
  if (!FXiPunition->Existe(ANumeroPunition)) return {};
  // The sessions in index order (date, slot, number), read in place: asked
  // for every punishment of a list, so no list of numbers is built.
  auto* index = FXiProgrammationPunition->IndexParPunitionDateEtPlace();
  model::schoollife::TypeProgrammationPunition cle{};
  cle.NumeroPunition = ANumeroPunition;
  TJointure textes;
  const Cardinal nombre = index->Count();
  for (Cardinal rang = index->RangArticle(&cle, 0, 1); rang <= nombre; ++rang) {
    const Cardinal n = index->NumeroDuRang(rang);
    const model::schoollife::TypeProgrammationPunition* p = FXiProgrammationPunition->Lire(n);
    if (!p || p->NumeroPunition != ANumeroPunition) break;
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
  return std::move(textes).Texte();
}

void TRequetesVisuPunition::Date(const TSeance& ASeance, TJointure& ATextes) const {
  ATextes.Ajouter(core::TMethodesCalendrier::DateCourte(ASeance.Date));
}

void TRequetesVisuPunition::Heure(const TSeance& ASeance, TJointure& ATextes) const {
  // Slots count from 1, the hour labels' places from 0.
  if (ASeance.Place != 0) ATextes.Ajouter(FRequetesVisuPlaces->LibelleHeureDeLaPlace(ASeance.Place - 1));
}

void TRequetesVisuPunition::Fonction(const TSeance& ASeance, TJointure& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.Ajouter(FXiFonctionPersonnel->StrNom(FXiFonctionPersonnel->NumeroFonctionProfesseur()));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.Ajouter(FRequetesVisuPersonnel->StrFonctionPersonnelNumero(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Civilite(const TSeance& ASeance, TJointure& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.Ajouter(FRequetesVisuProfesseur->StrCivilite(ASeance.NumeroProfesseur));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.Ajouter(FRequetesVisuPersonnel->StrCivilite(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Nom(const TSeance& ASeance, TJointure& ATextes) const {
  if (ASeance.NumeroProfesseur != 0)
    ATextes.Ajouter(FRequetesVisuProfesseur->StrNom(ASeance.NumeroProfesseur));
  else if (ASeance.NumeroPersonnel != 0)
    ATextes.Ajouter(FRequetesVisuPersonnel->StrNomPersonnelNumero(ASeance.NumeroPersonnel));
}

void TRequetesVisuPunition::Salle(const TSeance& ASeance, TJointure& ATextes) const {
  if (ASeance.NumeroLieu == 0) return;
  const model::shared::TypeLieuDossier* l = FXiLieuDossier->Lire(ASeance.NumeroLieu);
  ATextes.Ajouter(l ? model::shared::Rogner(l->Nom) : String());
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
