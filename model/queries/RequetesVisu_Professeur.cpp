#include "model/queries/RequetesVisu_Professeur.h"

#include "core/Calendrier.h"
#include "core/Chaines.h"
#include "core/FormatNombres.h"

namespace model::queries {

namespace {
template <class TTable>
String LibelleDe(TTable* ATable, Cardinal ANumero) {
  const auto* r = ATable->Lire(ANumero);
  return r ? r->Libelle.TexteSansControle() : String();
}
}  // namespace

String TRequetesVisuProfesseur::StrDate(core::TDateTime ADate) {
  return ADate == 0 ? String() : core::TMethodesCalendrier::DateCourte(ADate);
}

String TRequetesVisuProfesseur::StrNomsEtPrenoms(const objectdb::TCardinalDynArray& ANumeros,
                                                 TypeModeNomEtPrenom AMode, StringView ASeparateur, bool ATrier) {
  const objectdb::TCardinalDynArray numeros = ATrier ? FTable->IndexParNomEtPrenom()->TrierNumeros(ANumeros) : ANumeros;
  String r;
  for (Cardinal n : numeros) {
    const String nom = StrNomEtPrenom(n, AMode);
    if (r.empty())
      r = nom;
    else
      (r += ASeparateur) += nom;
  }
  core::TMethodesChaine::CompterEtEnleverLesBlancsALaFin(r);
  return r;
}

String TRequetesVisuProfesseur::StrEchelonGrade(const TypeProfesseur& P) const {
  if (P.EchelonGrade == 0) return {};
  const std::string chiffres = std::to_string(P.EchelonGrade);
  return String(chiffres.begin(), chiffres.end());
}

String TRequetesVisuProfesseur::StrNoteInspection(const TypeProfesseur& P) const {
  return core::FormaterReel(u"0.00", P.NoteInspection);
}

String TRequetesVisuProfesseur::StrGrade(const TypeProfesseur& P) const { return LibelleDe(FTableGrade, P.NumeroGrade); }

String TRequetesVisuProfesseur::StrModaliteService(const TypeProfesseur& P) const {
  return LibelleDe(FTableModaliteService, P.NumeroModaliteService);
}

String TRequetesVisuProfesseur::StrModaliteAffectation(const TypeProfesseur& P) const {
  return LibelleDe(FTableModaliteAffectation, P.NumeroModaliteAffectation);
}

String TRequetesVisuProfesseur::StrDisciplineRecrut(const TypeProfesseur& P) const {
  const model::shared::TypeDiscipline* d = FTableDiscipline->Lire(P.NumeroDisciplineRecrut);
  return d ? d->Nom.TexteSansControle() + u"   " + d->Libelle.TexteSansControle() : String();
}

String TRequetesVisuProfesseur::StrNomInspecteur(const TypeProfesseur& P, TypeModeNomEtPrenom AMode) const {
  return FRequetesVisuInspecteurPedagogique->StrNomEtPrenom(P.NumeroInspecteur, AMode);
}

String TRequetesVisuProfesseur::StrNomInspecteur(Cardinal ANumero, TypeModeNomEtPrenom AMode) const {
  const TypeProfesseur* p = FTable->Lire(ANumero);
  return p ? StrNomInspecteur(*p, AMode) : String();
}

String TRequetesVisuProfesseur::StrIndicatifTelephonePortable(Cardinal ANumero, bool AForcer) const {
  if (!AForcer && StrTelephonePortable(ANumero, TypeFormatTelephone::TFTP_Brute).empty()) return {};
  return StrIndicatifTelephonePortable(ANumero);
}

}  // namespace model::queries
