// Feeds arbitrary bytes to the older-layout readers of the geography, the
// guardians' reference lists, the establishments' lists, the staff lists,
// the teachers' rights profiles, the old enumerations, the subject tables,
// the school-structure lists, the guardians, the external files and the
// medical, case-file, school-life, guidance, exam and internship lists, the
// teachers and the timetabling product's past-year classes: the
// first byte picks a table and the base whose product and version select
// one of its older layouts, the rest is the table's section
// (raw records, or field by field, with or without markers, as that base
// keeps them). A damaged input must end in an error or an exception, never
// in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Enumeration.h"
#include "formats/shared/ServicesResponsableEssai_test.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

using namespace formats::shared;

namespace {
using P = TypeProduitQuorvel;
using core::TypeVersion;

struct TCas {
  P produit;
  TypeVersion version;
  const char16_t* table;
};
const TCas kCas[] = {
    {P::Tzq_VELMARE, TypeVersion(10, 9), u"DEPARTEMENT"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"DEPARTEMENT"},
    {P::Tzq_VELMARE, TypeVersion(10, 9), u"PAYS"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0), u"PAYS"},
    {P::Tzq_ZKT, TypeVersion(13, 9), u"VILLE"},
    {P::Tzq_ZKT, TypeVersion(14), u"VILLE"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"VILLE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"CIVILITE"},
    {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"CIVILITE"},
    {P::Tzq_ZKT, TypeVersion(14), u"CIVILITE"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"CIVILITE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"PROFESSION"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"PROFESSION"},
    {P::Tzq_VELMARE, TypeVersion(9, 9), u"SITUATION"},
    {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"SITUATION"},
    {P::Tzq_ZKT, TypeVersion(14), u"SITUATION"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"SITUATION"},
    {P::Tzq_ZKT, TypeVersion(14), u"RELATIONPROFESSIONSITUATION"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"LIENPARENTE"},
    {P::Tzq_ZKT, TypeVersion(14), u"CONTRAT"},
    {P::Tzq_ZKT, TypeVersion(14), u"DISCIPLINE"},
    {P::Tzq_VELMARE, TypeVersion(10, 9), u"DISCIPLINE"},
    {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 7), u"DISCIPLINE"},
    {P::Tzq_ZKT, TypeVersion(14), u"GENREETABLISSEMENT"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"GENREETABLISSEMENT"},
    {P::Tzq_VELMARE, TypeVersion(9), u"ENUMERATION"},
    {P::Tzq_ZKT, TypeVersion(14), u"GRADE"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"GRADE"},
    {P::Tzq_ZKT, TypeVersion(14), u"FONCTIONPROF"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"MODALITEAFFECTATION"},
    {P::Tzq_ZKT, TypeVersion(14), u"MODALITESERVICE"},
    {P::Tzq_ZKT, TypeVersion(14), u"STATUT"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"STATUT"},
    {P::Tzq_VELMARE, TypeVersion(9, 5), u"AUTORISATIONPROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), u"AUTORISATIONPROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"AUTORISATIONPROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(11, 9), u"AUTORISATIONPROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(16, 9), u"AUTORISATIONPROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(10, 9), u"SURMATIERE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"METAMATIERE"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"METAMATIERE"},
    {P::Tzq_ZKT, TypeVersion(16, 9), u"METAMATIERE"},
    {P::Tzq_ZKT, TypeVersion(13, 9), u"MATIERE"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 98, 1), u"MATIERE"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"MATIERE"},
    {P::Tzq_ZKT, TypeVersion(16, 5), u"MATIERE"},
    {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), u"MATIERE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"MATIERE"},
    {P::Tzq_VELMARE, TypeVersion(11, 2), u"MATIERE"},
    {P::Tzq_VELMARE, TypeVersion(10, 9), u"NIVEAU"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"NIVEAU"},
    {P::Tzq_ZKT, TypeVersion(14, 9), u"NIVEAU"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"NIVEAU"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 98, 9), u"CLASSEPREV"},
    {P::Tzq_ZKT, TypeVersion(15, 9), u"CLASSEPREV"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"LV1"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"OPTION"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"MEF"},
    {P::Tzq_ZKT, TypeVersion(16, 5), u"MEF"},
    {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 9), u"MEF"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"MEF"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"MEF"},
    {P::Tzq_ZKT, TypeVersion(13, 9), u"RESPONSABLE"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 1, 0), u"RESPONSABLE"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), u"RESPONSABLE"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"RESPONSABLE"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"RESPONSABLE"},
    {P::Tzq_ZKT, TypeVersion(16, 5), u"RESPONSABLE"},
    {P::Tzq_VELMARE, TypeVersion(11, 99), u"RESPONSABLE"},
    {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), u"FICHIEREXTERNE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"ACTEMEDICAL"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"DOSSIERMEDICAL"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"DOSSIERMEDICAL"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"INFOMEDICALE"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"INFOMEDICALE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"RELATIONDOSSIERINFOMEDICAL"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"ACTEURDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"ACTEURDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(9, 9), u"LIEUDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"LIEUDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"LIEUDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"OBJETDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"OBJETDOSSIER"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"CONTROLEDEMIPENSION"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"ZONE"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"ZONE"},
    {P::Tzq_ZKT, TypeVersion(14), u"MOTIFDESORTIE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"PROVENANCE"},
    {P::Tzq_VELMARE, TypeVersion(9, 9), u"REGIMEELEVE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"REGIMEELEVE"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"REGIMEELEVE"},
    {P::Tzq_ZKT, TypeVersion(14), u"REGIMEELEVE"},
    {P::Tzq_ZKT, TypeVersion(15, 5), u"REGIMEELEVE"},
    {P::Tzq_ZKT, TypeVersion(14), u"REGIMESORTIE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"STATUTELEVE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"DOMAINEPROFESSIONNEL"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"EXAMENSCOLAIRE"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"EXAMENSCOLAIRE"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"ORIENTATION"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"SUJETDESTAGE"},
    {P::Tzq_ZKT, TypeVersion(13, 0, 4, 0), u"PROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(13, 9), u"PROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), u"PROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"PROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), u"PROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(10, 5), u"PROFESSEUR"},
    {P::Tzq_VELMARE, TypeVersion(11, 5), u"PROFESSEUR"},
    {P::Tzq_ZKT, TypeVersion(16, 5), u"CLASSEHISTORIQUE"},
    {P::Tzq_ZKT, TypeVersion(14), u"CLASSEHISTORIQUE"},
};
using E = essai::TPersonnesEssai;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const size_t i = AOctets[0] % std::size(kCas);
  // One base per case for the whole run, emptied before each input:
  // assembling a shared base costs far more than reading a section.
  static std::unique_ptr<E> essais[std::size(kCas)];
  static TRef<essai::TServiceCoordonneesEssai> contacts[std::size(kCas)];
  static TRef<essai::TServiceAuthentifiantEssai> logins[std::size(kCas)];
  if (!essais[i]) {
    essais[i] = std::make_unique<E>(kCas[i].produit, kCas[i].version);
    // The guardians' readers make their contact and login rows through these.
    contacts[i] = core::CreerRef<essai::TServiceCoordonneesEssai>(essais[i]->Base.Coordonnees, false);
    logins[i] = core::CreerRef<essai::TServiceAuthentifiantEssai>(essais[i]->Base.Authentifiants, false);
    essais[i]->Base.Recenser<model::contracts::IServiceCoordonnees>(contacts[i]);
    essais[i]->Base.Recenser<model::contracts::IServiceAuthentifiant>(logins[i]);
  } else {
    essais[i]->Base.Vider();
  }
  E& e = *essais[i];
  // A department, a profession and a situation of ident 1 for the references.
  model::shared::TypeDepartement d;
  d.Ident = 1;
  d.Code = u"075";
  e.Base.Creer(e.Base.Departements, d);
  model::shared::TypeProfession p;
  p.Ident = 1;
  e.Base.Creer(e.Base.Professions, p);
  model::shared::TypeSituation s;
  s.Ident = 1;
  e.Base.Creer(e.Base.Situations, s);
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    if (auto* t = e.Table(kCas[i].table)) t->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  if (kCas[i].table == std::u16string_view(u"ENUMERATION"))
    for (Cardinal ident = 0; ident < 4; ++ident)
      (void)TNetEnumerationVLQAvant11_0_0::GetNouveauNumeroDeLEnumerationDIdent(&e.Base, ident);
  return 0;
}
