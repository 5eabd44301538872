#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "formats/shared/NetTableQdr_GEP.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_gep_dispositions_test {
namespace {

// "Nom offset, ...; size", from the layout's description.
template <class T>
std::string Champs() {
  std::string r;
  const core::TDescriptionType& d = core::DescriptionDe<T>();
  for (const auto& c : d.Champs) r += (r.empty() ? "" : ", ") + platform::U8(c.Nom) + " " + std::to_string(c.Offset);
  return r + "; " + std::to_string(d.Taille);
}

// Each layout, the old ones derived from the next, puts its fields where the
// header's byte layouts say; the old raw records are read at these offsets.
TEST(StagingFormats, EachLayoutPutsItsFieldsAtTheirDocumentedOffsets) {
  const std::pair<std::string, std::string> cas[] = {
      {Champs<TypeNetAlternanceGEP>(),
       "Ident 0, Code 4, Numerateur 12, CodeOfficiel 16, LibelleCourt 20, LibelleLong 42; 124"},
      {Champs<TypeNetAlternanceGEPZKTAvant1600>(),
       "Ident 0, Code 4, Numerateur 12, CodeOfficiel 16, LibelleCourt 20, LibelleLong 42, Traite 124; 125"},
      {Champs<TypeNetAlternanceGEPZKTAvant1500>(),
       "Ident 0, Code 4, Numerateur 8, CodeOfficiel 12, LibelleCourt 14, LibelleLong 25, Traite 66, "
       "Bourrage 67; 68"},
      {Champs<TypeNetConstanteGEP>(),
       "Ident 0, NombreSemainesAnnuelles 4, DebutSequenceRepas 8, DureeSequenceRepas 12, "
       "SequenceEtDuree 16; 216"},
      {Champs<TypeNetDisciplineGEP>(), "Ident 0, Nom 4, Libelle 16; 38"},
      {Champs<TypeNetDisciplineGEPZKTAvant1600>(), "Ident 0, Nom 4, Libelle 16, Traite 38; 39"},
      {Champs<TypeNetDisciplineGEPZKTAvant1500>(), "Ident 0, Nom 4, Libelle 10, Traite 21, Bourrage 22; 24"},
      {Champs<TypeNetMEFStat4GEP>(), "Ident 0, Code 4, IndemnitePP 14; 15"},
      {Champs<TypeNetMEFStat4GEPZKTAvant1500>(), "Ident 0, Code 4, IndemnitePP 9, Bourrage 10; 12"},
      {Champs<TypeNetMEFGEP>(),
       "Ident 0, Matricule 4, Code 28, Code2 42, Libelle 54, LibelleLong 68, Effectif 150, "
       "IdentMEFStat4 154; 158"},
      {Champs<TypeNetMEFGEPAvant1600>(),
       "Ident 0, Matricule 4, Code 28, Code2 42, Libelle 54, LibelleLong 68, Effectif 150, "
       "CodeMEFStat4 154; 164"},
      {Champs<TypeNetMEFGEPZKTAvant1500>(),
       "Ident 0, Matricule 4, Code 16, Code2 23, Libelle 29, LibelleLong 36, Effectif 80, "
       "CodeMEFStat4 84; 92"},
      {Champs<TypeNetModaliteGEP>(), "Ident 0, Code 4, Traite 10, CoEns 11; 12"},
      {Champs<TypeNetModaliteGEPZKTAvant1500>(), "Ident 0, Code 4, Traite 7, CoEns 8, Bourrage 9; 12"},
      {Champs<TypeNetSalleGEP>(), "Ident 0, Nom 4, Traite 36; 37"},
      {Champs<TypeNetSalleGEPZKTAvant1500>(), "Ident 0, Nom 4, Traite 20, Bourrage 21; 24"},
      {Champs<TypeNetGroupeGEP>(),
       "Ident 0, Nom 4, Effectif 38, Traite 42, ANFF 43, IdentEtablissementBase 53, IdentContrat 57; 61"},
      {Champs<TypeNetGroupeGEPZKTAvant1600>(),
       "Ident 0, Nom 4, Effectif 38, Traite 42, ANFF 43, IdentEtablissement 53, IdentContrat 57; 61"},
      {Champs<TypeNetGroupeGEPZKTAvant1500>(),
       "Ident 0, Nom 4, Effectif 24, Traite 28, ANFF 29, IdentEtablissement 36, IdentContrat 40; 44"},
      {Champs<TypeNetProfesseurGEP>(),
       "Ident 0, NumeroIndividu 4, IdentDiscipline 26, Nom 30, Prenom 92, Abreviation 126, Sexe 138, "
       "Traite 142, IdentEtablissement 143, TypeRessourceProf 147, Fonction 148; 250"},
      {Champs<TypeNetProfesseurGEPZKTAvant1600>(),
       "Ident 0, NumeroIndividu 4, IdentDiscipline 26, Nom 30, Prenom 92, Abreviation 126, Sexe 138, "
       "Traite 142, IdentEtablissement 143, TypeRessourceProf 147, Fonction 148; 250"},
      {Champs<TypeNetProfesseurGEPZKTAvant1500>(),
       "Ident 0, NumeroIndividu 4, IdentDiscipline 16, Nom 20, Prenom 51, Abreviation 68, Sexe 76, Traite 80, "
       "Bourrage 81, IdentEtablissement 84, TypeRessourceProf 88, Fonction 89; 140"},
      {Champs<TypeNetMatiereGEP>(),
       "Ident 0, Matricule 4, Code 18, Libelle 32, LibelleLong 84, ETP 166, Traite 167, "
       "IdentEtablissement 168; 172"},
      {Champs<TypeNetMatiereGEPZKTAvant1600>(),
       "Ident 0, Matricule 4, Code 18, Libelle 32, LibelleLong 84, ETP 166, Traite 167, "
       "IdentEtablissement 168; 172"},
      {Champs<TypeNetMatiereGEPZKTAvant1500>(),
       "Ident 0, Matricule 4, Code 11, Libelle 18, LibelleLong 44, ETP 85, Traite 86, Bourrage 87, "
       "IdentEtablissement 88; 92"},
      {Champs<TypeNetDivisionGEP>(),
       "Ident 0, Nom 4, Effectif 38, Partie 42, IdentProfPrincipal 43, Traite 47, ANFF 48, "
       "IdentEtablissementBase 58, IdentContrat 62; 66"},
      {Champs<TypeNetDivisionGEPZKTAvant1600>(),
       "Ident 0, Nom 4, Effectif 38, Partie 42, IdentProfPrincipal 43, Traite 47, ANFF 48, "
       "IdentEtablissement 58, IdentContrat 62; 66"},
      {Champs<TypeNetDivisionGEPZKTAvant1500>(),
       "Ident 0, Nom 4, Effectif 24, Partie 28, Bourrage 29, IdentProfPrincipal 32, Traite 36, ANFF 37, "
       "IdentEtablissement 44, IdentContrat 48; 52"},
      {Champs<TypeNetRelationMatiereMatiereGEP>(),
       "Ident 0, IdentMatiere 4, IdentMatiereGEP 8, CodeMatiereGEP 12, MatriculeMatiereGEP 26; 40"},
      {Champs<TypeNetRelationMatiereMatiereGEPZKTAvant1500>(),
       "Ident 0, IdentMatiere 4, IdentMatiereGEP 8, CodeMatiereGEP 12, MatriculeMatiereGEP 19; 28"},
  };
  for (const auto& [derivee, documentee] : cas) EXPECT_EQ(derivee, documentee);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_gep_dispositions_test
