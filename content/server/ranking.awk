# Prints the sample's table "ranking": 10,000 lords, strongest first.
BEGIN {
  names = split("Aldric 李靖 Brunhild Ярослав 花木兰 Cedric Isolde 岳飞 Ragnar Ольга Theodora 霍去病 Leofric", name, " ")
  titles = split("the Bold,the Wise,of the North,the Swift,Ironhand,of the Isles,the Younger", title, ",")
  printf "["
  for (i = 0; i < 10000; i++)
    printf "%s\n{\"name\": \"%s %s\", \"power\": %d}", i ? "," : "", name[i % names + 1], title[i % titles + 1],
      98765432 / (1 + i * 0.07)
  print "]"
}
