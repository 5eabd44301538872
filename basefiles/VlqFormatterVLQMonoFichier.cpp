#include "basefiles/VlqFormatterVLQMonoFichier.h"

#include <cstring>
#include <map>

#include "platform/Collation.h"

namespace basefiles {

namespace {
// Keys in capitals; the rows that only change the case map a name to
// itself.
const std::map<String, String>& NomsAvant11_0_99() {
  static const std::map<String, String> noms = [] {
    std::map<String, String> m = {
        {u"ABSENCE", u"ABSENCEELEVE"},
        {u"ABSENCEPROFESSEUR", u"ABSENCERESSOURCE"},
        {u"ACTIONDESUIVI", u"MEDIA"},
        {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
        {u"COURRIERENVOYE", u"LETTREENVOYEE"},
        {u"ETABLISSEMENT", u"ETABLISSEMENTVLQAVANTMARVIX"},
        {u"MOTIFABSENCE", u"MOTIFABSENCEELEVE"},
        {u"MOTIFABSENCEPROFESSEUR", u"MOTIFABSENCERESSOURCE"},
        {u"PERIODE", u"PERIODENOTATION"},
        {u"RELATIONAGENTDISCIPLINE", u"RELATIONINSPECTEURDISCIPLINE"},
        {u"RELATIONCOURSPROFESSEUR", u"RELATIONCOURSRESSOURCE"},
        {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
        {u"RELATIONETABLISSEMENTACCUEILLV1", u"RELATIONETABLISSEMENTLV1"},
        {u"RELATIONNIVEAUPERIODE", u"RELATIONNIVEAUPERIODENOTATION"},
        {u"RELATIONOPTIONETABLISSEMENTACCUEIL", u"RELATIONOPTIONETABLISSEMENT"},
        {u"RELATIONORIENTATIONETABLISSEMENTACCUEIL", u"RELATIONORIENTATIONETABLISSEMENT"},
        {u"RELATIONPERIODECLASSE", u"RELATIONPERIODENOTATIONCLASSE"},
        {u"RELATIONPERIODEELEVE", u"RELATIONPERIODENOTATIONELEVE"},
        {u"RELATIONPERIODESERVICE", u"RELATIONPERIODENOTATIONSERVICE"},
        {u"RELATIONSPECIALITEETABLISSEMENTACCUEIL", u"RELATIONSPECIALITEETABLISSEMENT"},
        {u"SMS", u"SMSENVOYE"},
        {u"SUIVIS", u"SUIVIABSENCERETARD"},
    };
    for (const char16_t* n : {u"BASESPROFESSEURS", u"CLASSE", u"NIVEAU", u"OFFREDESTAGE",
                              u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"SESSIONDESTAGE"})
      m.emplace(n, n);
    return m;
  }();
  return noms;
}
}  // namespace

String TraduireNomNetDonneeVlq(const String& ANom, const core::TypeVersion& AVersion) {
  if (!AVersion.InferieurA(core::TypeVersion(11, 0, 99), 3)) return ANom;
  const auto& noms = NomsAvant11_0_99();
  const auto it = noms.find(platform::EnMajuscules(ANom));
  return it == noms.end() ? ANom : it->second;
}

TypeEnteteFichierVlq TCustomNetDataBaseFormatterVlq::GetEntete() {
  TypeEnteteFichierVlq r{};
  core::TStream* s = GetStream();
  if (!s) return r;
  core::TRestaurerPosition restaurer(s);
  objectdb::TypeEnteteNetFichier entete{};
  s->SetPosition(0);
  if (s->Read(&entete, sizeof(entete)) != static_cast<core::Integer>(sizeof(entete))) return r;
  const core::Word mots[3] = {static_cast<core::Word>(entete.NoVersion), static_cast<core::Word>(entete.NoSousVersion),
                              static_cast<core::Word>(entete.NoRelease)};
  std::memcpy(r.data(), mots, sizeof(mots));
  return r;
}

bool TCustomNetDataBaseFormatterVlq::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFormatterAvecEntete>(this, AIID, AObjet) ||
         objectdb::TNetDatabaseFormatter::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles
