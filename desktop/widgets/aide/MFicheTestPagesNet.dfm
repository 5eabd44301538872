object MFicheTestPagesNet: TKxTraductionEditeur
  Header.Largeur = 6330
  Header.Hauteur = 4320
  Header.MargeEntete = 0
  Header.MargePied = 0
  TexteRiche = 
    '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}{\colo' +
    'rtbl ;\red0\green0\blue128;}\f0\fs20 {\b\cf1\fs24 V\''e9rifier qu' +
    'e les espaces r\''e9pondent}\par Le test ouvre la page de connexi' +
    'on de chaque espace publi\''e9 (professeurs, \''e9l\''e8ves, parent' +
    's...) \''e0 l''adresse du serveur, comme le ferait un navigateur.\' +
    'par Une page qui ne r\''e9pond pas indique en g\''e9n\''e9ral un po' +
    'rt ferm\''e9 par un pare-feu, une adresse mal saisie ou une base ' +
    'qui n''est pas publi\''e9e.\par Pour l''acc\''e8s depuis l''ext\''e9ri' +
    'eur, faites le test depuis un poste hors du r\''e9seau de l''\''e9t' +
    'ablissement.\par}'
  Titre = 'Tester les pages publi'#233'es'
  LargeurEditeur = 422
  HauteurEditeur = 288
  Aucun.Possible = False
  Aucun.Boutons = []
  Boite.Possible = False
  Boite.Boutons = [KxBFermer]
  Information.Possible = False
  Information.Boutons = [KxBFermer]
  Confirmation.Possible = False
  Confirmation.Boutons = [KxBCancel, KxBOK]
  Aide.Possible = True
  Aide.Boutons = [KxBFermer]
  TypeCourant = KxAide
end
